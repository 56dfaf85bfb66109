/*
 * Checks how corrections are scored and ranked. An unedited word scores the logarithm of its
 * frequency less a penalty for characters beyond those typed. Ranking puts higher scores first and
 * settles ties by the remaining fields.
 */
#include "Wordmend/SpellingCorrection.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velk {
namespace {

TEST(SpellingCorrection, RanksByScoreThenEditsThenWord) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        SpellingCorrection ahead;
        SpellingCorrection behind;
    };
    const std::vector<Case> cases = {
        {{"b", 2, 0, 5.0}, {"a", 0, 0, 4.0}},           // higher score
        {{"b", 0, 0, 4.0}, {"a", 1, 0, 4.0}},           // fewer edits
        {{"apple", 1, 0, 4.0}, {"Banana", 1, 0, 4.0}},  // lowercased word
        {{"word", 1, 0, 4.0}, {"Word", 1, 0, 4.0}},     // only case differs: the greater first
        {{"word", 1, 2, 4.0}, {"word", 1, 1, 4.0}},     // more typed endings
        {{"z", 3, 0, -1e9}, {"a", 0, 0, nan}},          // a score that is no number comes last
    };
    // Both directions are checked, since a comparison that answered true both ways would not be a
    // strict order.
    for (const Case& c : cases) {
        EXPECT_TRUE(SpellingCorrection::ranksAhead(c.ahead, c.behind)) << c.ahead.word << " before " << c.behind.word;
        EXPECT_FALSE(SpellingCorrection::ranksAhead(c.behind, c.ahead)) << c.behind.word << " after " << c.ahead.word;
    }
    const SpellingCorrection same{"word", 1, 1, 4.0};
    EXPECT_FALSE(SpellingCorrection::ranksAhead(same, same));
}

TEST(SpellingCorrection, SortingWithNaNScoresStaysOrdered) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<SpellingCorrection> results;
    // NaN compares false with any number, so a plain score comparison would break the strict weak
    // order that sorting requires; 14 of these 40 results have a NaN score.
    for (int i = 0; i < 40; ++i) {
        results.push_back({std::string(1, static_cast<char>('a' + i % 26)) + std::to_string(i), 0, 0,
                           i % 3 == 0 ? nan : static_cast<double>(i % 7)});
    }
    std::ranges::sort(results, SpellingCorrection::ranksAhead);
    const auto firstNaN = std::ranges::find_if(results, [](const auto& r) { return std::isnan(r.score); });
    EXPECT_TRUE(std::all_of(firstNaN, results.end(), [](const auto& r) { return std::isnan(r.score); }));
    EXPECT_TRUE(
        std::is_sorted(results.begin(), firstNaN, [](const auto& a, const auto& b) { return a.score > b.score; }));
}

TEST(SpellingCorrection, UneditedScoresFrequencyLessTheLengthPenalty) {
    // The three typed characters cover the three of "cat", so no penalty applies and the score is
    // exactly log 20.
    EXPECT_EQ(SpellingCorrection::unedited("cat", 20, 3, 2.0), (SpellingCorrection{"cat", 0, 0, std::log(20.0)}));
    // Frequencies below 2 count as 2; apostrophes, hyphens and spaces are free.
    EXPECT_DOUBLE_EQ(SpellingCorrection::unedited("can't-be", 0, 3, 2.0).score, std::log(2.0) - 0.9);
    // Two letters beyond the one typed, at exponent 1, cost 0.1 * 2 = 0.2. In the case above, six
    // counted characters less three typed leave 3, which cost 0.1 * 3^2 = 0.9.
    EXPECT_DOUBLE_EQ(SpellingCorrection::unedited("\U00010450\U00010451\U00010452", 10, 1, 1.0).score,
                     std::log(10.0) - 0.2);
}

TEST(SpellingCorrection, CountsExtraCharactersAsGraphemeClusters) {
    // The e and its combining accent form one character, so the word has five, two beyond the
    // typed three.
    EXPECT_EQ(SpellingCorrection::extraCompletionCharacters("cafe\u0301s", 3), 2);
    EXPECT_EQ(SpellingCorrection::extraCompletionCharacters("a b-c'd", 2), 2);
    EXPECT_EQ(SpellingCorrection::extraCompletionCharacters("ab", 5), 0);
    // A carriage return and line feed are one character, the only pair of ASCII characters that is.
    EXPECT_EQ(SpellingCorrection::extraCompletionCharacters("a\r\nb", 0), 3);
    EXPECT_EQ(SpellingCorrection::extraCompletionCharacters("a\rb", 0), 3);
    EXPECT_EQ(SpellingCorrection::extraCompletionCharacters("", -2), 0);
    // A negative typed length is not clamped: 2 - (-2) = 4, though the empty word above gives 0.
    EXPECT_EQ(SpellingCorrection::extraCompletionCharacters("ab", -2), 4);
}

}  // namespace
}  // namespace velk
