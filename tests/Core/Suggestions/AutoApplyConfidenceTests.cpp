/*
 * Checks the two steps that decide whether a correction replaces a word unasked. The first counts
 * signs that the spelling was meant, and the second takes that count and asks for a higher score
 * the more signs and extra substitutions there are.
 */
#include "Core/Suggestions/AutoApplyConfidence.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace velk {
namespace {

TEST(AutoApplyConfidence, CountsTheSignsOfADeliberateSpelling) {
    struct Case {
        const char* name;
        std::string word;
        bool marker;
        int expected;
    };
    // A marker, a hyphen and a diacritic add one each, so "naïve-ish" with a marker gives 3. The
    // marker counts only through the flag: the same dotted word gives 0 when the flag is false.
    const Case cases[] = {
        {"plain Shavian word", "\U00010452\U00010468", false, 0},
        {"plain Latin word", "word", false, 0},
        {"chosen marker", "\u00B7\U00010452", true, 1},
        {"hyphen", "well-known", false, 1},
        {"precomposed diacritic", "caf\u00E9", false, 1},
        {"combining diacritic", "cafe\u0301", false, 1},
        {"a namer dot is no diacritic", "\u00B7\U00010452", false, 0},
        {"a text presentation selector is no diacritic", "\u2122\uFE0E", false, 0},
        {"all three", "na\u00EFve-ish", true, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoApplyConfidence::deliberateSignals(c.word, c.marker), c.expected) << c.name;
    }
}

TEST(AutoApplyConfidence, ACorrectionIsAppliedWhenItsScoreClearsTheRaisedMargin) {
    const double margin = AutoApplyConfidence::typedWordScore;
    EXPECT_DOUBLE_EQ(margin, std::log(2.0));
    struct Case {
        const char* name;
        int substitutions;
        int typedEndings;
        double score;
        int signals;
        bool expected;
    };
    // Extra substitutions are those beyond the first, less the typed endings, and not below zero.
    // With no extras and no signals the score is ignored, so -100 passes. Otherwise it must reach
    // ln 2 plus 4 for each extra and each signal: 3 substitutions and 1 signal make 2 + 1 = 3, so
    // 12. Reaching the bound exactly is enough.
    const Case cases[] = {
        {"one substitution, no signals, any score", 1, 0, -100.0, 0, true},
        {"no substitution at all", 0, 0, -100.0, 0, true},
        {"one signal needs ln 2 + 4", 1, 0, margin + 4.0, 1, true},
        {"just below it", 1, 0, margin + 3.999, 1, false},
        {"an extra substitution needs ln 2 + 4", 2, 0, margin + 4.0, 0, true},
        {"just below that", 2, 0, margin + 3.999, 0, false},
        {"a typed ending pays for a substitution", 2, 1, -100.0, 0, true},
        {"two extra and one signal", 3, 0, margin + 12.0, 1, true},
        {"two extra and one signal, short", 3, 0, margin + 11.999, 1, false},
        {"more typed endings than substitutions count as none extra", 1, 3, -100.0, 0, true},
    };
    for (const Case& c : cases) {
        const SpellingCorrection correction{"word", c.substitutions, c.typedEndings, c.score};
        EXPECT_EQ(AutoApplyConfidence::appliesAutomatically(correction, c.signals), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace velk
