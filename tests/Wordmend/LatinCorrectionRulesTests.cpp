/*
 * Checks the rule table that extends the engine's directed Latin rules with British and American
 * respellings. The engine's rules must come first and unchanged, and the four spelling pairs must
 * appear in both directions.
 */
#include "Wordmend/LatinCorrectionRules.hpp"

#include "Wordmend/LatinSpellingCorrectionRules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace velk {
namespace {

// Position, kind and the symmetric flag are ignored, so a match proves just the two spellings and
// a weight of exactly 1.0.
bool hasRule(const std::vector<SpellingCorrectionRule>& rules, const std::string& source,
             const std::string& replacement) {
    return std::any_of(rules.begin(), rules.end(), [&](const SpellingCorrectionRule& rule) {
        return rule.source == source && rule.replacement == replacement && rule.weight == 1.0;
    });
}

TEST(LatinCorrectionRules, RespellEitherDialectAfterTheEngineRules) {
    const std::vector<SpellingCorrectionRule>& rules = LatinCorrectionRules::directedRules();
    const std::vector<SpellingCorrectionRule>& engine = LatinSpellingCorrectionRules::directedRules();
    ASSERT_GT(rules.size(), engine.size());
    EXPECT_TRUE(std::equal(engine.begin(), engine.end(), rules.begin()));
    for (const auto& [british, american] :
         {std::pair{"our", "or"}, std::pair{"ise", "ize"}, std::pair{"yse", "yze"}, std::pair{"ogue", "og"}}) {
        EXPECT_TRUE(hasRule(rules, british, american)) << british;
        EXPECT_TRUE(hasRule(rules, american, british)) << american;
    }
    // Four pairs in two directions make 8 added rules, so a stray ninth would fail here.
    EXPECT_EQ(rules.size(), engine.size() + 8);
}

}  // namespace
}  // namespace velk
