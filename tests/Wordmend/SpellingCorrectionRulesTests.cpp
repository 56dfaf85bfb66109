/*
 * Pins the Shavian rule table by size, symmetric count and sampled rows, ties the named weights to
 * rows that carry them, and checks the directed table built from it. A row inserted ahead of a
 * pinned one shifts the numbers that the samples and the named weights rely on, so such a change
 * needs both updated.
 */
#include "Wordmend/SpellingCorrectionRules.hpp"

#include "support/LiteralSpellingRule.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace velk {
namespace {

using enum SpellingRulePosition;
using testing::literal;

TEST(SpellingCorrectionRules, HoldAllRowsInTableOrder) {
    const auto& rules = SpellingCorrectionRules::rules();
    ASSERT_EQ(rules.size(), 115U);
    // These 56 rows gain a reverse in the directed table, which is why it holds 115 + 56 = 171
    // rules.
    EXPECT_EQ(std::ranges::count_if(rules, &SpellingCorrectionRule::symmetric), 56);
    EXPECT_TRUE(std::ranges::all_of(rules, [](const auto& rule) { return rule.kind == SpellingRuleKind::literal; }));

    // Rows by their number in the table, spelled by code point so that a misread glyph shows.
    const std::vector<std::pair<std::size_t, SpellingCorrectionRule>> samples = {
        {1, literal("\U00010469\U0001046E", "\U0001047C", any, true, 3.0)},
        {7, literal("\U00010469", "\U0001047C", final, false, 3.0)},
        {12, literal("\U0001046F\U0001045C", "\U00010459", any, false, 3.0)},
        {13, literal("\U0001046F\U0001045C", "\U00010459\U0001045C", any, false, 3.0)},
        {18, literal("\U00010464", "\U00010469\U00010464", any, true, 1.0)},
        {36, literal("\U00010467\U0001046E", "\U0001047A", any, false, 3.0)},
        {38, literal("\U00010467\U0001046E", "\U0001047B", any, false, 4.5)},
        {39, literal("\U00010473\U0001046E", "\U0001047B", any, false, 2.0)},
        {65, literal("\U00010470\U00010469\U00010455\U00010451", "\U00010466\U00010469\U00010455\U00010451", final,
                     false, 3.0)},
        {72, literal("\U00010462\U0001046E", "\U0001046E", initial, false, 3.0)},
        {74, literal("\U00010468", "\U0001046D", any, true, 1.0)},
        {87, literal("\U00010471\U0001045A\U00010469\U00010464", "\U00010469\U0001045A\U00010469\U00010464", final,
                     false, 3.0)},
        {91, literal("\U00010455\U00010451", "\U00010455", any, false, 4.0)},
        {105, literal("\U0001046F", "\U00010465", any, true, 5.0)},
        {107, literal("\U00010450", "\U0001045A", any, true, 3.5)},
        {113, literal("\U00010455\U00010452", "\U00010455\U0001045C", any, true, 1.0)},
        {115, literal("\U00010467\U00010452\U00010455", "\U00010467\U0001045C\U0001045F", initial, true, 2.0)},
    };
    // Some samples share a source, such as rows 36 and 38 with weights 3.0 and 4.5, so a source
    // alone does not identify a rule.
    for (const auto& [number, rule] : samples) {
        EXPECT_EQ(rules[number - 1], rule) << "row " << number;
    }
}

TEST(SpellingCorrectionRules, NamedWeightsMatchTheirRows) {
    const auto& rules = SpellingCorrectionRules::rules();
    // Indexes here start at 0, one less than the row number: rules[38] is row 39, sampled above
    // with weight 2.0, and rules[37] is row 38 with 4.5.
    EXPECT_EQ(rules[38].weight, SpellingCorrectionRules::weightNurseFromStrutR);
    EXPECT_EQ(rules[37].weight, SpellingCorrectionRules::weightNurseFromDressR);
    EXPECT_EQ(rules[111].weight, SpellingCorrectionRules::weightGooseFootConfusion);
    EXPECT_EQ(rules[108].weight, SpellingCorrectionRules::weightLiquidShapeConfusion);
    EXPECT_EQ(rules[105].weight, SpellingCorrectionRules::weightOpenVowelShapeConfusion);
    // Comparing with the rows alone would still pass if a constant and its row changed together,
    // so these two values are also fixed as numbers.
    EXPECT_EQ(SpellingCorrectionRules::weightNurseFromDressR, 4.5);
    EXPECT_EQ(SpellingCorrectionRules::weightPlosiveShapeConfusion, 3.5);
}

TEST(SpellingCorrectionRules, DirectedTableAddsTheReverseOfEverySymmetricRule) {
    const auto& directed = SpellingCorrectionRules::directedRules();
    ASSERT_EQ(directed.size(), 171U);
    // Row 1 is symmetric: typed 𐑼 may stand for 𐑩𐑮 as well as the reverse.
    EXPECT_EQ(directed[0], literal("\U00010469\U0001046E", "\U0001047C", any, true, 3.0));
    EXPECT_EQ(directed[1], literal("\U0001047C", "\U00010469\U0001046E", any, true, 3.0));
    // Row 115 is symmetric, so the table ends with its reverse: source and replacement are swapped
    // and the initial position is kept.
    EXPECT_EQ(directed.back(),
              literal("\U00010467\U0001045C\U0001045F", "\U00010467\U00010452\U00010455", initial, true, 2.0));
}

}  // namespace
}  // namespace velk
