// Password ratings against zxcvbn-c itself, the quality classes, and when the object tells
// of a change.

#include "testsupport.h"

#include <passwordhealth.h>

#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>

#include <zxcvbn.h>

namespace {
// What the library makes of exactly these units.
double zxcvbnOf(QStringView units)
{
    // The UTF-8 copy is a temporary that lives until the end of this statement, so the pointer
    // stays valid for the whole call. The two null arguments ask for no extra dictionary and no
    // match list, so there is nothing to free afterwards.
    return ZxcvbnMatch(units.toUtf8().constData(), nullptr, nullptr);
}

// Appends whole patterns until the text is long enough, then cuts it, so the last pattern may be
// partial: six units up to 256 give 43 copies, 258 units, cut back by two. The length counts
// UTF-16 units, not characters. The pattern must not be empty, or the loop would never end.
QString repeated(QStringView pattern, qsizetype length)
{
    QString text;
    while (text.size() < length)
        text += pattern;
    text.truncate(length);
    return text;
}

const QString Emoji = QStringLiteral("😀"); // two UTF-16 units
} // namespace

// Expected entropies come from zxcvbnOf() at run time rather than from written numbers, so they
// follow the library that is linked. Only the class limits, the zero of a new object and the
// scaling of long passwords are fixed here.
class PasswordHealthTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        failOnUnexpectedWarnings();
    }

    // Each limit has a row on it and one just below: 40, 75 and 100 already belong to the higher
    // class. Bad covers zero and less, so 0.001 is enough for Poor.
    void qualityFor_data()
    {
        QTest::addColumn<double>("entropy");
        QTest::addColumn<int>("quality");

        QTest::newRow("negative") << -1.0 << int(PasswordHealth::Bad);
        QTest::newRow("zero") << 0.0 << int(PasswordHealth::Bad);
        QTest::newRow("just above zero") << 0.001 << int(PasswordHealth::Poor);
        QTest::newRow("39.9") << 39.9 << int(PasswordHealth::Poor);
        QTest::newRow("40") << 40.0 << int(PasswordHealth::Weak);
        QTest::newRow("74.9") << 74.9 << int(PasswordHealth::Weak);
        QTest::newRow("75") << 75.0 << int(PasswordHealth::Good);
        QTest::newRow("99.9") << 99.9 << int(PasswordHealth::Good);
        QTest::newRow("100") << 100.0 << int(PasswordHealth::Excellent);
        QTest::newRow("150") << 150.0 << int(PasswordHealth::Excellent);
    }

    void qualityFor()
    {
        QFETCH(double, entropy);
        QFETCH(int, quality);

        QCOMPARE(int(PasswordHealth::qualityFor(entropy)), quality);
    }

    void qualityEnumeration()
    {
        const QMetaEnum quality = QMetaEnum::fromType<PasswordHealth::Quality>();
        // An unscoped enumeration converts to int by itself, which valuesAreRatedWhenTold() relies
        // on when it stores quality() in an int.
        QVERIFY(!quality.isScoped());
        // The count catches an added class, and the loop below ties each name to its number, so
        // reordering the enumeration fails too.
        QCOMPARE(quality.keyCount(), 5);
        const char *const keys[] = {"Bad", "Poor", "Weak", "Good", "Excellent"};
        for (int value = 0; value < 5; ++value)
            QCOMPARE(quality.valueToKey(value), keys[value]);
    }

    void newObjectIsBad()
    {
        const PasswordHealth health;
        QCOMPARE(health.password(), QString());
        QCOMPARE(health.entropy(), 0.0);
        QCOMPARE(health.quality(), PasswordHealth::Bad);
    }

    void emptyPasswordOnNewObjectChangesNothing()
    {
        PasswordHealth health;
        QSignalSpy changed(&health, &PasswordHealth::passwordChanged);
        // A null and an empty QString compare equal, so neither call is a change from the initial
        // password.
        health.setPassword(QString());
        health.setPassword(QStringLiteral(""));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(health.entropy(), 0.0);
    }

    void samePasswordTwiceTellsOnce()
    {
        PasswordHealth health;
        QSignalSpy changed(&health, &PasswordHealth::passwordChanged);
        const QString password = QStringLiteral("correct horse");
        health.setPassword(password);
        health.setPassword(QString(password)); // an equal copy, not the same data
        QCOMPARE(changed.count(), 1);
        health.setPassword(QStringLiteral("correct horse battery"));
        QCOMPARE(changed.count(), 2);
    }

    // The signal comes after the new values are in place.
    void valuesAreRatedWhenTold()
    {
        PasswordHealth health;
        // Entropy and quality start at values that no rating gives, so a signal that never comes
        // cannot pass for a correct one.
        double told = -1;
        int quality = -1;
        QString password;
        // Sender and receiver live in one thread, so the lambda runs inside setPassword(), at the
        // moment of the signal. Reading the values after that call would not show in which order
        // they were set.
        connect(&health, &PasswordHealth::passwordChanged, this, [&] {
            told = health.entropy();
            quality = health.quality();
            password = health.password();
        });
        health.setPassword(QStringLiteral("Tr0ub4dor&3"));
        // QCOMPARE compares doubles with a small relative tolerance, so a rounding difference in
        // the last digits does not fail here or in entropy().
        QCOMPARE(told, zxcvbnOf(u"Tr0ub4dor&3"));
        QCOMPARE(quality, int(PasswordHealth::qualityFor(told)));
        QCOMPARE(password, QStringLiteral("Tr0ub4dor&3"));
    }

    // Passwords up to 256 units are rated whole; longer ones by their first 256 units,
    // scaled by length / 256.
    void entropy_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<double>("expected");

        const auto whole = [](const char *tag, const QString &password) {
            QTest::newRow(tag) << password << zxcvbnOf(password);
        };
        whole("one letter", QStringLiteral("a"));
        whole("word", QStringLiteral("password"));
        whole("keyboard run", QStringLiteral("qwertyuiop"));
        whole("mixed", QStringLiteral("Tr0ub4dor&3"));
        whole("phrase", QStringLiteral("correct horse battery staple"));
        whole("date", QStringLiteral("1987-04-12"));
        whole("non-ASCII", QStringLiteral("Grüße aus Köln, ça va?"));
        whole("beyond the BMP", Emoji + QStringLiteral("x") + Emoji + QStringLiteral("🔑🐍y"));
        whole("64 units", repeated(u"kT9#vQ2m", 64));
        whole("255 units", repeated(u"Ab3$", 255));
        whole("256 units", repeated(u"Ab3$xY", 256));

        const QString head = repeated(u"Ab3$xY", 256);
        const double e = zxcvbnOf(head);
        // e + (e / 256) × (n − 256), in the order the rule gives it.
        const auto scaled = [](double e, qsizetype length) { return e + e / 256.0 * double(length - 256); };
        QTest::newRow("257 units") << head + QStringLiteral("z") << scaled(e, 257);
        QTest::newRow("512 units") << head + head << 2 * e;
        // Same head and length as the row above with a much weaker tail: the equal result shows
        // that the tail counts by its length alone.
        QTest::newRow("512 units, other tail") << head + repeated(u"zz", 256) << 2 * e;
        QTest::newRow("2000 units") << repeated(u"Ab3$xY", 2000) << scaled(e, 2000);
        // 300 units are 150 emojis, and the cut at 256 falls after the 128th, so no pair is split
        // here. The factor is 1 + 44 / 256.
        const QString emojis = repeated(Emoji, 300);
        QTest::newRow("300 units beyond the BMP") << emojis << scaled(zxcvbnOf(emojis.left(256)), 300);
    }

    void entropy()
    {
        QFETCH(QString, password);
        QFETCH(double, expected);

        PasswordHealth health;
        health.setPassword(password);
        QCOMPARE(health.entropy(), expected);
        // The static function and the object must agree on the same password.
        QCOMPARE(PasswordHealth::entropyFor(password), expected);
        QCOMPARE(health.quality(), PasswordHealth::qualityFor(expected));
        QCOMPARE(health.password(), password);
    }

    // The cut falls between the two halves of a character beyond the BMP: the half is rated
    // as the library takes it, and the password still counts.
    void cutThroughSurrogatePair()
    {
        // Unit 255 is the high half of the emoji and unit 256 the low half, so the first 256 units
        // end in a lone high surrogate.
        const QString password = repeated(u"Ab3$xY", 255) + Emoji;
        QCOMPARE(password.size(), 257);
        QVERIFY(password.at(255).isHighSurrogate());

        PasswordHealth health;
        QSignalSpy changed(&health, &PasswordHealth::passwordChanged);
        health.setPassword(password);
        const double e = zxcvbnOf(QStringView(password).left(256));
        QCOMPARE(changed.count(), 1);
        QVERIFY(health.entropy() > 0);
        // One unit beyond 256 adds a single 256th of e.
        QCOMPARE(health.entropy(), e + e / 256.0);
    }

    void emptyAgainIsBad()
    {
        PasswordHealth health;
        health.setPassword(QStringLiteral("hunter2"));
        QVERIFY(health.entropy() > 0);
        // The spy starts after the first password, so it counts only the signal for clearing it.
        QSignalSpy changed(&health, &PasswordHealth::passwordChanged);
        health.setPassword(QString());
        QCOMPARE(changed.count(), 1);
        // The expected value is whatever the library gives for an empty text, not a written zero.
        QCOMPARE(health.entropy(), zxcvbnOf(u""));
        QCOMPARE(health.quality(), PasswordHealth::qualityFor(zxcvbnOf(u"")));
    }
};

QTEST_GUILESS_MAIN(PasswordHealthTest)
#include "tst_passwordhealth.moc"
