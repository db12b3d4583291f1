#include "yfuzzymatcher.h"

namespace YFuzzyMatcher {

namespace {
constexpr int MatchScore = 16;
constexpr int FirstCharacterBonus = 24;
constexpr int WordStartBonus = 20;
constexpr int ConsecutiveBonus = 16;
constexpr int SameCaseBonus = 1;
constexpr int LeadingGapPenalty = 3;
constexpr int MaxLeadingGapPenalty = 9 * LeadingGapPenalty;
constexpr int GapPenalty = 1;

bool isSeparator(QChar c)
{
    return c.isSpace() || c.isPunct() || c.isSymbol();
}

// The first letter of a word: after a separator, or an upper-case letter after a lower-case
// one ("openFile").
bool isWordStart(QStringView text, qsizetype index)
{
    if (index == 0)
        return true;
    const QChar previous = text.at(index - 1);
    const QChar current = text.at(index);
    return isSeparator(previous) || (previous.isLower() && current.isUpper());
}

// Single code units are enough for the scripts commands are named in; a surrogate matches
// only itself. ASCII, nearly every character of command names, without a table look-up.
QChar folded(QChar c)
{
    const char16_t unit = c.unicode();
    if (unit < 0x80)
        return QChar(unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit);
    return c.isSurrogate() ? c : c.toCaseFolded();
}
} // namespace

Result match(QStringView pattern, QStringView text)
{
    if (pattern.isEmpty())
        return {true, 0};
    if (pattern.size() > text.size())
        return {};

    int score = 0;
    qsizetype patternIndex = 0;
    qsizetype previousMatch = -1;
    const qsizetype patternSize = pattern.size();
    const qsizetype textSize = text.size();
    QChar wanted = folded(pattern.at(0));
    for (qsizetype i = 0; i < textSize; ++i) {
        const QChar c = text.at(i);
        if (folded(c) != wanted)
            continue;

        score += MatchScore;
        if (c == pattern.at(patternIndex))
            score += SameCaseBonus;
        if (i == 0)
            score += FirstCharacterBonus;
        else if (isWordStart(text, i))
            score += WordStartBonus;
        if (previousMatch >= 0) {
            if (previousMatch == i - 1)
                score += ConsecutiveBonus;
            else
                score -= GapPenalty * int(i - previousMatch - 1);
        } else {
            score -= qMin(MaxLeadingGapPenalty, LeadingGapPenalty * int(i));
        }
        previousMatch = i;

        if (++patternIndex == patternSize)
            return {true, score};
        // Not enough text left for the rest of the pattern.
        if (textSize - i - 1 < patternSize - patternIndex)
            return {};
        wanted = folded(pattern.at(patternIndex));
    }
    return {};
}

} // namespace YFuzzyMatcher
