/*
 * Checks a fuzzy matcher through its one static call, which takes a pattern and a text and returns
 * whether they match together with a score. One table fixes the yes or no answer, including empty
 * input, letter case and repeated letters. The other gives two texts for one pattern and compares
 * their scores, so only the order of scores is pinned down, not their size. Each test function
 * runs once per row of the data function that shares its name.
 */
#include <yfuzzymatcher.h>

#include <QTest>

class TestYFuzzyMatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void test_matches_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matched");
        QTest::newRow("empty pattern") << QString() << QStringLiteral("Open") << true;
        QTest::newRow("empty pattern, empty text") << QString() << QString() << true;
        QTest::newRow("empty text") << QStringLiteral("o") << QString() << false;
        QTest::newRow("whole text") << QStringLiteral("open") << QStringLiteral("Open") << true;
        QTest::newRow("other case") << QStringLiteral("OPEN") << QStringLiteral("open") << true;
        QTest::newRow("subsequence") << QStringLiteral("opf") << QStringLiteral("Open File") << true;
        QTest::newRow("out of order") << QStringLiteral("fo") << QStringLiteral("Of") << false;
        QTest::newRow("letter missing") << QStringLiteral("opx") << QStringLiteral("Open File") << false;
        // "Open" has a single p, so the second p of the pattern finds nothing: one letter of the
        // text cannot serve twice. "Paper" in the next row has two.
        QTest::newRow("repeated letter needs two") << QStringLiteral("pp") << QStringLiteral("Open") << false;
        QTest::newRow("repeated letter found twice") << QStringLiteral("pp") << QStringLiteral("Paper") << true;
        QTest::newRow("longer than text") << QStringLiteral("opened") << QStringLiteral("Open") << false;
        QTest::newRow("non-latin") << QStringLiteral("ÖF") << QStringLiteral("öffnen") << true;
        QTest::newRow("separators") << QStringLiteral("f:o") << QStringLiteral("File: Open") << true;
    }

    void test_matches()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, matched);
        const YFuzzyMatcher::Result result = YFuzzyMatcher::match(pattern, text);
        QCOMPARE(result.matched, matched);
        // A score of 0 is fixed for a failed match and for an empty pattern, which matches
        // everything. Other scores are left to the ranking test.
        if (!matched || pattern.isEmpty())
            QCOMPARE(result.score, 0);
    }

    // For one pattern, what a user means is ranked first.
    void test_ranking_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("better");
        QTest::addColumn<QString>("worse");
        QTest::newRow("prefix over middle") << QStringLiteral("op") << QStringLiteral("Open") << QStringLiteral("Reopen");
        // "Properties of" holds "of" as an unbroken run, yet the O and F that start the words of
        // "Open File" must outweigh it.
        QTest::newRow("word starts over scattered") << QStringLiteral("of") << QStringLiteral("Open File")
                                                   << QStringLiteral("Properties of");
        QTest::newRow("run over gaps") << QStringLiteral("cut") << QStringLiteral("Cut") << QStringLiteral("Current tab");
        QTest::newRow("camel case words") << QStringLiteral("of") << QStringLiteral("openFile") << QStringLiteral("profile");
        // Both texts match, since case never decides a match, but equal case has to add to the
        // score.
        QTest::newRow("same case") << QStringLiteral("Open") << QStringLiteral("Open") << QStringLiteral("OPEN");
        QTest::newRow("early over late") << QStringLiteral("s") << QStringLiteral("a s") << QStringLiteral("a b c d s");
    }

    void test_ranking()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, better);
        QFETCH(QString, worse);
        const YFuzzyMatcher::Result first = YFuzzyMatcher::match(pattern, better);
        const YFuzzyMatcher::Result second = YFuzzyMatcher::match(pattern, worse);
        QVERIFY(first.matched);
        QVERIFY(second.matched);
        // The comparison is strict, so a tie fails too, and the message then shows both scores.
        QVERIFY2(first.score > second.score, qPrintable(QStringLiteral("%1 against %2").arg(first.score).arg(second.score)));
    }
};

QTEST_APPLESS_MAIN(TestYFuzzyMatcher)
#include "tst_yfuzzymatcher.moc"
