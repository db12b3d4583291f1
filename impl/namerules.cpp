#include "namerules.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QQuickStyle>

#include <cmath>

namespace {

using Palettes = QMap<QString, QList<QColor>>;

Palettes buildPalettes()
{
    const auto colors = [](std::initializer_list<QRgb> values) {
        QList<QColor> list;
        list.reserve(qsizetype(values.size()));
        for (QRgb value : values)
            list.append(QColor::fromRgb(value));
        return list;
    };
    Palettes palettes;
    palettes.insert(QStringLiteral("default"),
                    colors({0xe93a9a, 0xe93d58, 0xe9643a, 0xef973c, 0xe8cb2d, 0xb6e521,
                            0x3dd425, 0x00d485, 0x00d3b8, 0x3daee9, 0xb875dc, 0x926ee4}));
    // The 500 tones of the Material palette, red to deep orange.
    palettes.insert(QStringLiteral("Material"),
                    colors({0xf44336, 0xe91e63, 0x9c27b0, 0x673ab7, 0x3f51b5, 0x2196f3,
                            0x03a9f4, 0x00bcd4, 0x009688, 0x4caf50, 0x8bc34a, 0xcddc39,
                            0xffeb3b, 0xffc107, 0xff9800, 0xff5722}));
    return palettes;
}

// Built when the library is loaded, read without locking afterwards.
const Palettes s_palettes = buildPalettes();

// The first character of `text` as a string: a surrogate pair whole, a lone surrogate as the
// replacement character, so that no result is malformed UTF-16.
QString firstCharacter(QStringView text)
{
    if (text.isEmpty())
        return QString();
    const QChar first = text.front();
    if (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate())
        return text.left(2).toString();
    if (first.isSurrogate())
        return QString(QChar(QChar::ReplacementCharacter));
    return QString(first);
}

// Calls `visit` with each code point of `text`, a lone surrogate as the replacement
// character, until it returns true; returns whether it did.
template<typename Visitor>
bool anyCodePoint(QStringView text, Visitor visit)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t codePoint = text.at(i).unicode();
        if (QChar::isHighSurrogate(codePoint) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        } else if (QChar::isSurrogate(codePoint))
            codePoint = QChar::ReplacementCharacter;
        if (visit(codePoint))
            return true;
    }
    return false;
}

bool containsScript(QStringView text, QChar::Script script)
{
    return anyCodePoint(text, [script](char32_t codePoint) { return QChar::script(codePoint) == script; });
}

// Only a name without letters is a number: "Nan" and "Inf" read as numbers to
// QString::toFloat(), but they are names. An exponent ("1e3") still makes a number.
bool isNumber(const QString &name)
{
    // Most names hold a letter, which rules a number out without parsing.
    for (QChar unit : name) {
        if (unit.isLetter() && unit != u'e' && unit != u'E')
            return false;
    }
    bool ok = false;
    const float value = name.toFloat(&ok);
    return ok && std::isfinite(value);
}

}

namespace NameRules {

QString initials(const QString &name)
{
    // White space at either end never makes an initial.
    QString s = name.normalized(QString::NormalizationForm_D).trimmed();
    if (s.startsWith(u'#') || s.startsWith(u'@'))
        s.remove(0, 1);
    s = s.trimmed();
    if (s.isEmpty())
        return QString();

    // Han and Hangul names are not split into words: their first character is the initial.
    if (containsScript(s, QChar::Script_Han) || containsScript(s, QChar::Script_Hangul))
        return firstCharacter(s);

    // The text before the first parenthesis: "John (away)" is John. It is not trimmed again,
    // so "Anna Maria (work)" ends in an empty word and gives only the first initial.
    const QStringView part = QStringView(s).left(s.indexOf(u'('));
    if (part.isEmpty())
        return QString();
    const qsizetype firstSpace = part.indexOf(u' ');
    if (firstSpace < 0)
        return firstCharacter(part).toUpper();

    // Words are separated by U+0020 alone; middle words do not count.
    const QStringView first = part.left(firstSpace);
    const QStringView last = part.mid(part.lastIndexOf(u' ') + 1);
    if (last.isEmpty())
        return firstCharacter(first).toUpper();
    return (firstCharacter(first) + firstCharacter(last)).toUpper();
}

QColor color(const QString &name)
{
    const size_t hash = qHash(QStringView(name), 0);
    const auto found = s_palettes.constFind(QQuickStyle::name());
    const QList<QColor> &colors = found != s_palettes.cend() ? *found : *s_palettes.constFind(QStringLiteral("default"));
    // The last colour of each palette is never chosen; applications rely on the mapping.
    return colors.at(qsizetype(hash % size_t(colors.size() - 1)));
}

bool isUnsuitableForInitials(const QString &name)
{
    if (name.isEmpty() || isNumber(name))
        return true;
    const bool makesInitials = anyCodePoint(name, [](char32_t codePoint) {
        switch (QChar::script(codePoint)) {
        case QChar::Script_Common: // digits, punctuation and the space
        case QChar::Script_Inherited:
        case QChar::Script_Latin:
        case QChar::Script_Han:
        case QChar::Script_Hangul:
        case QChar::Script_Cyrillic:
            return true;
        default:
            return false;
        }
    });
    return !makesInitials;
}

}
