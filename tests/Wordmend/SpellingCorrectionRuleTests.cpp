/*
 * Checks the expansion of symmetric rules into a forward and a reverse rule: three rules, two of
 * them symmetric, become five.
 */
#include "Wordmend/SpellingCorrectionRule.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(SpellingCorrectionRule, DirectedPutsEachReverseRightAfterItsRuleKeepingTheOtherFields) {
    const std::vector<SpellingCorrectionRule> rules = {
        {"ab", "c", SpellingRulePosition::final, true, SpellingRuleKind::literal, 1.5},
        {"d", "", SpellingRulePosition::any, false, SpellingRuleKind::literal, 3.0},
        {"e", "f", SpellingRulePosition::initial, true, SpellingRuleKind::literal, 2.0},
    };
    // A reverse swaps just source and replacement. The symmetric flag stays set, so expanding an
    // already directed table would add the reverses a second time.
    const std::vector<SpellingCorrectionRule> expected = {
        rules[0], {"c", "ab", SpellingRulePosition::final, true, SpellingRuleKind::literal, 1.5},  rules[1],
        rules[2], {"f", "e", SpellingRulePosition::initial, true, SpellingRuleKind::literal, 2.0},
    };
    EXPECT_EQ(SpellingCorrectionRule::directed(rules), expected);
    EXPECT_TRUE(SpellingCorrectionRule::directed({}).empty());
}

}  // namespace
}  // namespace velk
