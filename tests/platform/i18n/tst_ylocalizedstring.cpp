/*
 * Checks YLocalizedString and the yi18nd family of calls: lookup by domain and context, fallback
 * to the English text, substitution of arguments, choice of the plural form and removal of
 * accelerator markers. Tests with a table of cases pair a _data function, which fills the rows,
 * with a function of the same name that runs once per row. initTestCase binds two gettext domains
 * to TEST_LOCALE_DIR before the first test; a third name stays unbound, so its texts are expected
 * in English. Arguments go in through subs, and toString gives the text to compare.
 */
#include <ylocalizedstring.h>

#include "testsupport.h"

#include <QTest>

// Lets QTest::addColumn and QFETCH carry a YLocalizedString, as test_argumentTypes does.
Q_DECLARE_METATYPE(YLocalizedString)

namespace {
const char *const Domain = "velmora-test";
const char *const PolishDomain = "velmora-plural";
// Must stay out of initTestCase: the rows that expect English, or test substitution alone, rely on
// this domain having no catalogue.
const char *const UnknownDomain = "velmora-missing";

// Plural-Forms of velmora-plural.pl.po.
int polishForm(qint64 n)
{
    // Form 0 is for exactly 1; 21 and 111 also end in 1 but fall through to form 2.
    if (n == 1)
        return 0;
    // The last digit must be 2 to 4 and the last two digits must not lie in 10 to 19. So 22 gives
    // 1 and 104 gives 1 (104 % 100 is 4), while 12 and 25 give 2.
    return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2;
}
}

class TestYLocalizedString : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Qt Test runs initTestCase once before the first test, so the lookups below find both
        // domains bound.
        YLocalizedString::bindDomain(Domain, QStringLiteral(TEST_LOCALE_DIR));
        YLocalizedString::bindDomain(PolishDomain, QStringLiteral(TEST_LOCALE_DIR));
    }

    void init()
    {
        failOnUnexpectedWarnings();
    }

    void test_lookupThroughDomain()
    {
        QCOMPARE(yi18nd(Domain, "Close").toString(), QStringLiteral("Schließen"));
    }

    void test_contextSelectsTranslation_data()
    {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QString>("expected");

        QTest::newRow("button") << QByteArray("@action:button") << QStringLiteral("Öffnen");
        QTest::newRow("group title") << QByteArray("@title:group") << QStringLiteral("Geöffnet");
        QTest::newRow("context without translation") << QByteArray("@info") << QStringLiteral("Open");
        // An empty context is still a context, and the catalogue has no "Open" under it, so the
        // English text is expected.
        QTest::newRow("empty context") << QByteArray("") << QStringLiteral("Open");
    }

    void test_contextSelectsTranslation()
    {
        QFETCH(QByteArray, context);
        QFETCH(QString, expected);

        QCOMPARE(yi18ndc(Domain, context.constData(), "Open").toString(), expected);
    }

    void test_noContextIsNotAnyContext()
    {
        // The catalogue has "Open" only with contexts.
        QCOMPARE(yi18nd(Domain, "Open").toString(), QStringLiteral("Open"));
    }

    void test_fallsBackToEnglish_data()
    {
        QTest::addColumn<QByteArray>("domain");
        QTest::addColumn<QByteArray>("text");

        QTest::newRow("missing text") << QByteArray(Domain) << QByteArray("Not in the catalogue");
        // "Close" has a translation in Domain, so English here shows that the lookup keeps to the
        // domain it was given.
        QTest::newRow("unknown domain") << QByteArray(UnknownDomain) << QByteArray("Close");
        // The English text itself is UTF-8 and must come back undamaged when no catalogue answers.
        QTest::newRow("non-ASCII text") << QByteArray(UnknownDomain) << QByteArray("Größe — ½");
    }

    void test_fallsBackToEnglish()
    {
        QFETCH(QByteArray, domain);
        QFETCH(QByteArray, text);

        // Both the call without context and the one with a context must fall back to the same
        // text.
        QCOMPARE(yi18nd(domain.constData(), text.constData()).toString(), QString::fromUtf8(text));
        QCOMPARE(yi18ndc(domain.constData(), "@info", text.constData()).toString(),
                 QString::fromUtf8(text));
    }

    void test_emptyText()
    {
        // gettext would answer an empty text with the catalogue's header.
        QVERIFY(yi18nd(Domain, "").toString().isEmpty());
        // isEmpty has to agree with toString, for an empty text as well as for other texts without
        // content.
        QVERIFY(yi18nd(Domain, "").isEmpty());
        QVERIFY(YLocalizedString().toString().isEmpty());
    }

    void test_substitution_data()
    {
        QTest::addColumn<QByteArray>("domain");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");

        const QByteArray english(UnknownDomain);
        QTest::newRow("two in order") << english << QByteArray("%1 of %2")
                                      << QStringList{"3", "7"} << QStringLiteral("3 of 7");
        QTest::newRow("two reversed") << english << QByteArray("%2 before %1")
                                      << QStringList{"a", "b"} << QStringLiteral("b before a");
        QTest::newRow("repeated") << english << QByteArray("%1, %1") << QStringList{"x"}
                                  << QStringLiteral("x, x");
        // Two arguments fill %1 and %2 only; a placeholder with no argument is left as it is
        // written.
        QTest::newRow("missing argument stays") << english << QByteArray("%1 and %3")
                                                << QStringList{"a", "b"} << QStringLiteral("a and %3");
        // The first argument is itself "%2". Replacing one placeholder after the other would turn
        // "%2-%2" into "x-x"; the expected "%2-x" needs the pattern to be filled in a single pass.
        QTest::newRow("argument not substituted again") << english << QByteArray("%1-%2")
                                                        << QStringList{"%2", "x"} << QStringLiteral("%2-x");
        // A percent sign with no digit after it is plain text: only "%1" is replaced, not "% " or
        // the one at the end.
        QTest::newRow("percent sign") << english << QByteArray("%1% done, 100%")
                                      << QStringList{"40"} << QStringLiteral("40% done, 100%");
        QTest::newRow("no arguments") << english << QByteArray("%1 stays") << QStringList{}
                                      << QStringLiteral("%1 stays");
        QTest::newRow("translated") << QByteArray(Domain) << QByteArray("About %1")
                                    << QStringList{"Velmora"} << QStringLiteral("Über Velmora");
        // The translation puts the second argument first, so arguments must go by their number and
        // not by their position in the text.
        QTest::newRow("translation reorders") << QByteArray(Domain) << QByteArray("%1 by %2")
                                              << QStringList{"Song", "Band"} << QStringLiteral("Von Band: Song");
    }

    void test_substitution()
    {
        QFETCH(QByteArray, domain);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);

        // subs returns the extended string and leaves its object alone, so the result has to be
        // assigned back in the loop. A row with no arguments goes straight to toString.
        YLocalizedString string = yi18nd(domain.constData(), text.constData());
        for (const QString &argument : std::as_const(arguments))
            string = string.subs(argument);
        QCOMPARE(string.toString(), expected);
    }

    void test_argumentTypes_data()
    {
        QTest::addColumn<YLocalizedString>("string");
        QTest::addColumn<QString>("expected");

        // The rows share this one pattern, which works because subs does not change it. The angle
        // brackets would show stray spaces around the argument.
        const YLocalizedString pattern = yi18nd(UnknownDomain, "<%1>");
        QTest::newRow("int") << pattern.subs(-42) << QStringLiteral("<-42>");
        // Numbers are put in without thousands separators.
        QTest::newRow("no grouping") << pattern.subs(1234567) << QStringLiteral("<1234567>");
        // Above 2147483647, the largest 32-bit signed value, so a conversion to int would show up
        // as a wrong number.
        QTest::newRow("uint") << pattern.subs(4000000000u) << QStringLiteral("<4000000000>");
        QTest::newRow("qint64") << pattern.subs(qint64(-9000000000000)) << QStringLiteral("<-9000000000000>");
        // Above 9223372036854775807, the largest qint64, so the value must stay unsigned all the
        // way to the text.
        QTest::newRow("quint64") << pattern.subs(quint64(18000000000000000000ull))
                                 << QStringLiteral("<18000000000000000000>");
        // long is a type of its own in C++, distinct from both int and long long even where the
        // sizes agree, so it needs a row of its own.
        QTest::newRow("long") << pattern.subs(7L) << QStringLiteral("<7>");
        QTest::newRow("double") << pattern.subs(2.5) << QStringLiteral("<2.5>");
        QTest::newRow("whole double") << pattern.subs(3.0) << QStringLiteral("<3>");
        QTest::newRow("QChar") << pattern.subs(QChar(u'ß')) << QStringLiteral("<ß>");
        QTest::newRow("char") << pattern.subs('x') << QStringLiteral("<x>");
        // A plain char string is read as UTF-8.
        QTest::newRow("UTF-8") << pattern.subs("½ € ✓") << QStringLiteral("<½ € ✓>");
        QTest::newRow("QString") << pattern.subs(QStringLiteral("a b")) << QStringLiteral("<a b>");
    }

    void test_argumentTypes()
    {
        QFETCH(YLocalizedString, string);
        QFETCH(QString, expected);

        QCOMPARE(string.toString(), expected);
    }

    void test_subsLeavesOriginal()
    {
        const YLocalizedString original = yi18nd(UnknownDomain, "%1 %2");
        // The number goes into a copy: first keeps "%2" open after second has been made from it.
        const YLocalizedString first = original.subs(1);
        const YLocalizedString second = first.subs(2);
        QCOMPARE(original.toString(), QStringLiteral("%1 %2"));
        QCOMPARE(first.toString(), QStringLiteral("1 %2"));
        QCOMPARE(second.toString(), QStringLiteral("1 2"));
    }

    void test_plural_data()
    {
        QTest::addColumn<QByteArray>("domain");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");

        // 0 and 21 take the plural in both languages; only 1 takes the singular.
        for (int n : {0, 1, 2, 21}) {
            const QString number = QString::number(n);
            QTest::addRow("German %d", n)
                << QByteArray(Domain) << n << (n == 1 ? number + " Datei" : number + " Dateien");
            QTest::addRow("English %d", n)
                << QByteArray(UnknownDomain) << n << (n == 1 ? number + " file" : number + " files");
        }
        // In the order of the indexes that polishForm returns.
        const QStringList polish{QStringLiteral("%1 plik"), QStringLiteral("%1 pliki"),
                                 QStringLiteral("%1 plików")};
        // Covers each form and its exceptions: 1 gives form 0; 2, 4, 22 and 104 give form 1; 5,
        // 12, 25 and 111 give form 2.
        for (int n : {1, 2, 4, 5, 12, 22, 25, 104, 111}) {
            QTest::addRow("Polish %d", n)
                << QByteArray(PolishDomain) << n << polish.at(polishForm(n)).arg(n);
        }
    }

    void test_plural()
    {
        QFETCH(QByteArray, domain);
        QFETCH(int, count);
        QFETCH(QString, expected);

        // The one number passed to subs does two jobs: it picks the plural form and fills %1.
        QCOMPARE(yi18ndp(domain.constData(), "%1 file", "%1 files").subs(count).toString(), expected);
    }

    void test_pluralWithContext_data()
    {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");

        QTest::newRow("translated, one") << QByteArray("@info:status") << 1
                                         << QStringLiteral("1 Element ausgewählt");
        QTest::newRow("translated, many") << QByteArray("@info:status") << 3
                                          << QStringLiteral("3 Elemente ausgewählt");
        // The same texts under a context without a translation: the English singular and plural
        // must still follow the count.
        QTest::newRow("other context, one") << QByteArray("@label") << 1 << QStringLiteral("1 item selected");
        QTest::newRow("other context, many") << QByteArray("@label") << 3 << QStringLiteral("3 items selected");
    }

    void test_pluralWithContext()
    {
        QFETCH(QByteArray, context);
        QFETCH(int, count);
        QFETCH(QString, expected);

        const YLocalizedString string =
            yi18ndcp(Domain, context.constData(), "%1 item selected", "%1 items selected");
        QCOMPARE(string.subs(count).toString(), expected);
    }

    void test_pluralFollowingArguments()
    {
        const YLocalizedString string = yi18ndp(UnknownDomain, "%1 file in %2", "%1 files in %2");
        // The number comes first and decides the form; the text that follows only fills %2.
        QCOMPARE(string.subs(2).subs("Music").toString(), QStringLiteral("2 files in Music"));
        QCOMPARE(string.subs(1).subs("Music").toString(), QStringLiteral("1 file in Music"));
    }

    void test_pluralWithoutNumber()
    {
        // The expected warning has to be announced before the call that causes it; Qt Test also
        // fails the test if it never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("has no number")));
        // With no number to go by, the singular text is used and the argument is still filled in.
        QCOMPARE(yi18ndp(UnknownDomain, "%1 file", "%1 files").subs("some").toString(),
                 QStringLiteral("some file"));
    }

    void test_removeAcceleratorMarker_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("first letter") << QStringLiteral("&File") << QStringLiteral("File");
        QTest::newRow("inside") << QStringLiteral("Save &As…") << QStringLiteral("Save As…");
        QTest::newRow("doubled") << QStringLiteral("Fish && Chips") << QStringLiteral("Fish & Chips");
        // Read from the left, the first two ampersands make one literal "&" and the third is the
        // marker before "E", which leaves "&Edit".
        QTest::newRow("doubled then marker") << QStringLiteral("&&&Edit") << QStringLiteral("&Edit");
        // An ampersand before a space, or at the end as in the next row, marks no letter and
        // stays.
        QTest::newRow("before a space") << QStringLiteral("Drag & Drop") << QStringLiteral("Drag & Drop");
        QTest::newRow("trailing") << QStringLiteral("Rock&") << QStringLiteral("Rock&");
        QTest::newRow("alone") << QStringLiteral("&") << QStringLiteral("&");
        QTest::newRow("several") << QStringLiteral("&a&b") << QStringLiteral("ab");
        QTest::newRow("no marker") << QStringLiteral("Plain") << QStringLiteral("Plain");
        QTest::newRow("empty") << QString() << QString();
        // Where the letter was appended in parentheses, the whole "(&O)" goes, not just the
        // ampersand.
        QTest::newRow("CJK suffix") << QStringLiteral("打开(&O)") << QStringLiteral("打开");
        QTest::newRow("CJK suffix before ellipsis") << QStringLiteral("保存(&S)…") << QStringLiteral("保存…");
        // The space before the suffix goes with it, so no trailing blank is left.
        QTest::newRow("suffix after a space") << QStringLiteral("Open (&O)") << QStringLiteral("Open");
        // More than one letter in the parentheses means they belong to the text, so only the
        // marker is removed.
        QTest::newRow("marker in a longer parenthesis")
            << QStringLiteral("Close (&all)") << QStringLiteral("Close (all)");
    }

    void test_removeAcceleratorMarker()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);

        QCOMPARE(YLocalizedString::removeAcceleratorMarker(text), expected);
    }
};

// No window or font is needed here, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestYLocalizedString)

#include "tst_ylocalizedstring.moc"
