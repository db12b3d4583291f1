// Rating a password as it is typed: one rating per keystroke of a 64-character password,
// through PasswordHealth against zxcvbn-c called directly on the same texts.

#include <passwordhealth.h>

#include <QList>
#include <QTest>

#include <zxcvbn.h>

namespace {
// Plain ASCII, so each prefix has as many UTF-8 bytes as characters.
const QString Typed = QStringLiteral("Nightly-Tram 42 to Ostkreuz; kT9#vQ2m & seven bent spoons!!~okay");

// Gives the field's text after each keystroke: "N", "Ni", "Nig" and so on up to the whole
// password. The empty text is left out.
QStringList keystrokes()
{
    QStringList texts;
    for (qsizetype length = 1; length <= Typed.size(); ++length)
        texts.append(Typed.left(length));
    return texts;
}
} // namespace

class PasswordHealthBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(Typed.size(), 64);
    }

    void rateWhileTyping()
    {
        // The prefixes are made before the measured block, so cutting the strings is not counted.
        const QStringList texts = keystrokes();
        double sum = 0;
        QBENCHMARK {
            PasswordHealth health;
            for (const QString &text : texts) {
                health.setPassword(text);
                // Reading the entropy after each change counts a rating even if it is worked out
                // on demand.
                sum += health.entropy();
            }
        }
        QVERIFY(sum > 0);
    }

    void zxcvbnWhileTyping()
    {
        QList<QByteArray> texts;
        // Converted beforehand, so the baseline is the C function alone.
        for (const QString &text : keystrokes())
            texts.append(text.toUtf8());
        double sum = 0;
        QBENCHMARK {
            for (const QByteArray &text : texts)
                sum += ZxcvbnMatch(text.constData(), nullptr, nullptr);
        }
        QVERIFY(sum > 0);
    }
};

QTEST_GUILESS_MAIN(PasswordHealthBenchmark)
#include "bench_passwordhealth.moc"
