#pragma once

#include "ycoreaddons_export.h"

#include <QStringView>

// Whether the characters of a pattern appear in a text in the same order, ignoring case, and
// how well: for ranking the texts a user's few typed letters pick out ("opf" finds
// "Open File").
namespace YFuzzyMatcher {

struct Result
{
    bool matched = false;
    // Only comparable between matches of one pattern: higher is better. 0 when not matched.
    int score = 0;
};

// An empty pattern matches every text with score 0. Matches at the start of the text or of
// its words, and runs of consecutive characters, score higher; letters skipped before the
// first match and between matches lower it.
YCOREADDONS_EXPORT Result match(QStringView pattern, QStringView text);

} // namespace YFuzzyMatcher
