// Initials, their suitability and the colour of a name.

#include "testsupport.h"
#include "wellformed.h"

#include <nameutils.h>

#include <QColor>
#include <QHash>
#include <QQuickStyle>
#include <QSet>
#include <QTest>

namespace {
// Appends whole code points, so one above U+FFFF arrives as its surrogate pair. It lets a row
// spell out a single jamo by number, where a literal could pass for a full syllable.
QString fromCodePoints(std::initializer_list<char32_t> codePoints)
{
    QString text;
    for (char32_t codePoint : codePoints)
        text += QString::fromUcs4(&codePoint, 1);
    return text;
}

QList<QColor> palette(std::initializer_list<const char *> names)
{
    QList<QColor> colors;
    for (const char *name : names)
        colors.append(QColor(QLatin1String(name)));
    return colors;
}

// Twelve colours whose order counts, since colors() looks them up by index. With a modulo of 11
// the indexes run from 0 to 10, so "#926ee4" in the last place is out of reach. The static list is
// built on the first call and handed out by reference afterwards.
const QList<QColor> &defaultPalette()
{
    static const QList<QColor> colors = palette({"#e93a9a", "#e93d58", "#e9643a", "#ef973c", "#e8cb2d", "#b6e521",
                                                 "#3dd425", "#00d485", "#00d3b8", "#3daee9", "#b875dc", "#926ee4"});
    return colors;
}

// Sixteen colours, hence a modulo of 15, and "#ff5722" is the one left out. As the length differs
// from the default palette's, mixing up the two changes the index as well as the colour.
const QList<QColor> &materialPalette()
{
    static const QList<QColor> colors = palette({"#f44336", "#e91e63", "#9c27b0", "#673ab7", "#3f51b5", "#2196f3",
                                                 "#03a9f4", "#00bcd4", "#009688", "#4caf50", "#8bc34a", "#cddc39",
                                                 "#ffeb3b", "#ffc107", "#ff9800", "#ff5722"});
    return colors;
}

// Fixed, distinct names, so a run can be repeated. 400 of them over at most 15 reachable colours
// is about 26 each, enough for colors() to expect every reachable colour to turn up.
QStringList generatedNames()
{
    QStringList names;
    for (int i = 0; i < 400; ++i)
        names.append(QStringLiteral("Person %1").arg(i));
    return names;
}

}

class NameUtilsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        failOnUnexpectedWarnings();
    }

    void initials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");

        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("only spaces") << QStringLiteral("   ") << QString();
        QTest::newRow("one word") << QStringLiteral("alice") << QStringLiteral("A");
        QTest::newRow("two words") << QStringLiteral("John Smith") << QStringLiteral("JS");
        QTest::newRow("middle word ignored") << QStringLiteral("mary ann lee") << QStringLiteral("ML");
        QTest::newRow("double space") << QStringLiteral("Mary  Lee") << QStringLiteral("ML");
        QTest::newRow("parenthesis") << QStringLiteral("John (away)") << QStringLiteral("J");
        // The parenthesis costs the second initial here: the result is A, not AM, although two
        // words stand before it.
        QTest::newRow("space before parenthesis") << QStringLiteral("Anna Maria (work)") << QStringLiteral("A");
        QTest::newRow("only parenthesis") << QStringLiteral("(work)") << QString();
        QTest::newRow("hash") << QStringLiteral("#general") << QStringLiteral("G");
        QTest::newRow("at") << QStringLiteral("@alice") << QStringLiteral("A");
        QTest::newRow("at alone") << QStringLiteral("@") << QString();
        // One prefix is taken off and the rest is read as a name: "##x" becomes "#x", whose first
        // character is "#".
        QTest::newRow("only the first prefix") << QStringLiteral("##x") << QStringLiteral("#");
        // The accent is dropped: the initial is the bare letter E, without a combining mark.
        QTest::newRow("decomposed accent") << QStringLiteral("Élodie Durand") << QStringLiteral("ED");
        QTest::newRow("tab is no separator") << QStringLiteral("John\tSmith") << QStringLiteral("J");
        // Upper-casing can lengthen a text: "ß" has "SS" as its capital form, so two initials
        // become four letters. Code that shows the result can't count on two characters.
        QTest::newRow("upper-cased to two letters") << QStringLiteral("ßa ßb") << QStringLiteral("SSSS");
        QTest::newRow("han") << QStringLiteral("山田太郎") << QStringLiteral("山");
        // A single Han character, even in the last word, switches to the other rule: the first
        // character alone, as it was typed. Hence "a" and not "A李".
        QTest::newRow("han anywhere keeps the case") << QStringLiteral("alice 李") << QStringLiteral("a");
        // The syllable 김 decomposes into U+1100, U+1175 and U+11B7, and the first code point, the
        // leading consonant, is what remains.
        QTest::newRow("hangul decomposed") << QStringLiteral("김민준") << fromCodePoints({0x1100});
        // White space at the ends never makes an initial.
        QTest::newRow("leading space before prefix") << QStringLiteral(" @bob") << QStringLiteral("B");
        QTest::newRow("leading space before han") << QStringLiteral(" 李") << QStringLiteral("李");
        QTest::newRow("spaces around") << QStringLiteral("  John Smith  ") << QStringLiteral("JS");
        QTest::newRow("prefix and space") << QStringLiteral("@ bob") << QStringLiteral("B");
        // Whole characters: a surrogate pair stays a pair.
        QTest::newRow("emoji word") << QStringLiteral("😀 Smile") << QStringLiteral("😀S");
        QTest::newRow("supplementary han") << QStringLiteral("𠮷野") << QStringLiteral("𠮷");
        // One character but two QChars: a test of the length in QChars would take it for two.
        QTest::newRow("supplementary han alone") << QStringLiteral("𠮷") << QStringLiteral("𠮷");
        QTest::newRow("supplementary last word") << QStringLiteral("Ann 𝒜lice") << QStringLiteral("A𝒜");
        // U+D800 is followed by "b", not by a low surrogate, so it forms no character and U+FFFD
        // stands in for it.
        QTest::newRow("lone high surrogate") << (QString(QChar(0xd800)) + QStringLiteral("bc")) << QString(QChar::ReplacementCharacter);
        QTest::newRow("lone low surrogate") << (QStringLiteral("Ann ") + QChar(0xdc00)) << (QStringLiteral("A") + QChar(QChar::ReplacementCharacter));
        // Names that read as numbers to QString::toFloat().
        QTest::newRow("Nan") << QStringLiteral("Nan") << QStringLiteral("N");
        QTest::newRow("Inf") << QStringLiteral("Inf") << QStringLiteral("I");
        QTest::newRow("Infinity") << QStringLiteral("Infinity") << QStringLiteral("I");
    }
    void initials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        NameUtils names;
        const QString result = names.initialsFromString(name);
        QCOMPARE(result, initials);
        // Holds for the lone surrogates too, since those come out as U+FFFD; half a pair in any
        // result fails here.
        QVERIFY(isWellFormed(result));
    }

    void unsuitable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("unsuitable");

        QTest::newRow("empty") << QString() << true;
        QTest::newRow("integer") << QStringLiteral("42") << true;
        QTest::newRow("decimal") << QStringLiteral("3.5") << true;
        QTest::newRow("exponent") << QStringLiteral("1e3") << true;
        // QString::toFloat() skips white space at both ends, so this is still a number, although
        // spaces alone are accepted below.
        QTest::newRow("number with spaces") << QStringLiteral(" 42 ") << true;
        QTest::newRow("latin") << QStringLiteral("Bob") << false;
        QTest::newRow("punctuation is common") << QStringLiteral("!!!") << false;
        // Suitable doesn't mean that there are initials: for the same text initials() expects an
        // empty string.
        QTest::newRow("only spaces") << QStringLiteral("   ") << false;
        QTest::newRow("cyrillic") << QStringLiteral("Иван") << false;
        QTest::newRow("arabic") << QStringLiteral("محمد") << true;
        QTest::newRow("greek") << QStringLiteral("Αλέξανδρος") << true;
        // One character of an accepted script is enough for the whole name. The space, common to
        // all scripts, makes this name suitable, while the Greek word without a space is not.
        QTest::newRow("greek with a space") << QStringLiteral("Αλέξανδρος Παππάς") << false;
        QTest::newRow("supplementary han") << QStringLiteral("𠮷") << false;
        // Letters make a name, even where toFloat() reads a number.
        QTest::newRow("Nan") << QStringLiteral("Nan") << false;
        QTest::newRow("NaN") << QStringLiteral("NaN") << false;
        QTest::newRow("Inf") << QStringLiteral("Inf") << false;
        QTest::newRow("Infinity") << QStringLiteral("Infinity") << false;
    }
    void unsuitable()
    {
        QFETCH(QString, name);
        QFETCH(bool, unsuitable);
        NameUtils names;
        QCOMPARE(names.isStringUnsuitableForInitials(name), unsuitable);
    }

    // Each name's colour is the palette's colour at its hash modulo one less than the
    // palette's size; only "Material" has a palette of its own.
    void colors_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QList<QColor>>("colors");
        QTest::newRow("Basic") << QStringLiteral("Basic") << defaultPalette();
        QTest::newRow("Fusion") << QStringLiteral("Fusion") << defaultPalette();
        QTest::newRow("framework style") << QStringLiteral("org.ovo.calvan") << defaultPalette();
        QTest::newRow("Material") << QStringLiteral("Material") << materialPalette();
    }
    // Recomputes each index independently and compares colours, then looks at the set of all
    // colours seen to pin down the range of the modulo.
    void colors()
    {
        QFETCH(QString, style);
        QFETCH(QList<QColor>, colors);
        QQuickStyle::setStyle(style);
        // Qt Quick Controls can refuse a style once one has been loaded. Reading the name back
        // makes sure that the row tests the style it names.
        QCOMPARE(QQuickStyle::name(), style);

        // Made after the style is set, so the colours hold whether the palette is chosen in the
        // constructor or at the call.
        NameUtils names;
        QSet<QRgb> seen;
        for (const QString &name : generatedNames()) {
            const QColor color = names.colorsFromString(name);
            // The seed is fixed at 0, so a name keeps its colour from one run to the next. The
            // modulo is taken unsigned; converted to qsizetype first, a hash with its top bit set
            // would give a negative index.
            const size_t hash = qHash(QStringView(name), 0);
            QCOMPARE(color, colors.at(qsizetype(hash % size_t(colors.size() - 1))));
            // Asking again gives the same colour: the result depends on the name, not on earlier
            // calls.
            QCOMPARE(names.colorsFromString(name), color);
            seen.insert(color.rgba());
        }
        // Every colour but the last: catches a modulo of the full size or of two less.
        QCOMPARE(seen.size(), colors.size() - 1);
        // The count above leaves open which colour is missing; this shows that it is the last one.
        QVERIFY(!seen.contains(colors.last().rgba()));
    }
};

// A core application is enough, as no window is opened and no QML is loaded.
QTEST_GUILESS_MAIN(NameUtilsTest)
#include "tst_nameutils.moc"
