/*
 * Pins the Latin rule table by its size, its number of symmetric rows and a sample of rows, then
 * checks the directed table derived from it. Rows are counted from 1 in the samples, while the
 * vector is indexed from 0.
 */
#include "Wordmend/LatinSpellingCorrectionRules.hpp"

#include "support/LiteralSpellingRule.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace velk {
namespace {

using enum SpellingRulePosition;
using testing::literal;

TEST(LatinSpellingCorrectionRules, HoldAllRowsInTableOrder) {
    const auto& rules = LatinSpellingCorrectionRules::rules();
    ASSERT_EQ(rules.size(), 109U);
    EXPECT_EQ(std::ranges::count_if(rules, &SpellingCorrectionRule::symmetric), 36);
    // Joining source and replacement lets one scan check both for plain a to z; a capital or an
    // accented byte would fail it.
    EXPECT_TRUE(std::ranges::all_of(rules, [](const auto& rule) {
        return rule.kind == SpellingRuleKind::literal &&
               std::ranges::all_of(rule.source + rule.replacement, [](char c) { return c >= 'a' && c <= 'z'; });
    }));

    const std::vector<std::pair<std::size_t, SpellingCorrectionRule>> samples = {
        {1, literal("a", "e", any, true, 3.0)},
        {7, literal("ie", "ei", any, true, 2.0)},
        {8, literal("s", "ss", any, false, 2.0)},
        {32, literal("zz", "z", any, false, 2.0)},
        {39, literal("c", "k", any, true, 3.0)},
        {42, literal("t", "ght", any, true, 4.0)},
        {43, literal("er", "re", any, true, 1.0)},
        {46, literal("ly", "ely", final, true, 2.0)},
        {47, literal("cable", "ceable", final, false, 2.0)},
        {51, literal("ys", "ies", final, false, 3.0)},
        {53, literal("w", "wh", initial, false, 4.0)},
        {54, literal("aqu", "acqu", any, false, 4.0)},
        {88, literal("rt", "tr", any, true, 1.0)},
        {109, literal("ih", "hi", any, false, 1.0)},
    };
    for (const auto& [number, rule] : samples) {
        EXPECT_EQ(rules[number - 1], rule) << "row " << number;
    }
}

TEST(LatinSpellingCorrectionRules, DirectedTableAddsTheReverseOfEverySymmetricRule) {
    const auto& directed = LatinSpellingCorrectionRules::directedRules();
    // The 109 rows plus one reverse for each of the 36 symmetric ones give 145.
    ASSERT_EQ(directed.size(), 145U);
    EXPECT_EQ(directed[0], literal("a", "e", any, true, 3.0));
    EXPECT_EQ(directed[1], literal("e", "a", any, true, 3.0));
    // The last row is not symmetric, so no reverse follows it and it closes the directed table
    // itself.
    EXPECT_EQ(directed.back(), literal("ih", "hi", any, false, 1.0));
}

}  // namespace
}  // namespace velk
