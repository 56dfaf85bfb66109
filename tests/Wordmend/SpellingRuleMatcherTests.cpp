/*
 * Checks the lookup that finds the rules whose source starts at a given place in the typed
 * characters. Matches come out with shorter sources first, and rules that share a source keep
 * their table order. The later tests run it on the directed Shavian table, where a symmetric rule
 * must match both ways.
 */
#include "Wordmend/SpellingRuleMatcher.hpp"

#include "Wordmend/SpellingCorrectionRules.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace velk {
namespace {

// The position is any for these rules, so a match depends on the source text alone.
SpellingCorrectionRule rule(std::string source, std::string replacement, double weight = 3.0) {
    return {
        std::move(source), std::move(replacement), SpellingRulePosition::any, false, SpellingRuleKind::literal, weight};
}

// (replacement, source length) of each match, which is what tells the matches apart in these fixtures.
std::vector<std::pair<std::string, std::size_t>> found(const SpellingRuleMatcher& matcher,
                                                       const std::vector<std::string>& typed, std::size_t start) {
    std::vector<std::pair<std::string, std::size_t>> result;
    for (const SpellingRuleMatcher::Match& match : matcher.matches(typed, start)) {
        result.emplace_back(match.rule->replacement, match.sourceLength);
    }
    return result;
}

TEST(SpellingRuleMatcher, FindsRulesStartingAtThePositionShortestSourceFirst) {
    const SpellingRuleMatcher matcher(
        {{rule("ab", "1"), rule("a", "2"), rule("abc", "3"), rule("ab", "4"), rule("b", "5"), rule("", "never")}});
    const std::vector<std::string> typed = {"a", "b", "c", "a"};
    struct Case {
        std::size_t start;
        std::vector<std::pair<std::string, std::size_t>> expected;
    };
    // From start 0, "a" gives replacement 2, then "ab" gives 1 and 4 in table order, then "abc"
    // gives 3. Start 4, one past the last character, is accepted and gives an empty result.
    const std::vector<Case> cases = {
        {0, {{"2", 1}, {"1", 2}, {"4", 2}, {"3", 3}}},
        {1, {{"5", 1}}},
        {2, {}},
        {3, {{"2", 1}}},  // "ab" would run past the end
        {4, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(found(matcher, typed, c.start), c.expected) << "start " << c.start;
    }
}

TEST(SpellingRuleMatcher, AnEmptySourceNeverMatchesAndNoRulesMatchNothing) {
    const SpellingRuleMatcher onlyEmpty({{rule("", "x")}});
    // An empty source leaves a single node and yields no match even where there is typed text;
    // such a match would consume nothing.
    EXPECT_EQ(onlyEmpty.nodes().size(), 1U);
    EXPECT_TRUE(onlyEmpty.matches(std::vector<std::string>{"x"}, 0).empty());
    EXPECT_TRUE(SpellingRuleMatcher().matches(std::vector<std::string>{"a"}, 0).empty());
}

TEST(SpellingRuleMatcher, SharedShavianSourceYieldsBothRewritesInTableOrder) {
    const SpellingRuleMatcher matcher(SpellingCorrectionRules::directedRules());
    // 𐑧𐑮 may be 𐑺 (3.0) or 𐑻 (4.5); 𐑧 alone already has its own rewrites.
    const std::vector<std::string> typed = {"\U00010467", "\U0001046E"};
    std::vector<std::pair<std::string, double>> twoLetter;
    for (const auto& match : matcher.matches(typed, 0)) {
        // Rules for the first letter alone also match at this start, so they are filtered out by
        // length before comparing.
        if (match.sourceLength == 2) {
            twoLetter.emplace_back(match.rule->replacement, match.rule->weight);
        }
    }
    const std::vector<std::pair<std::string, double>> expected = {{"\U0001047A", 3.0}, {"\U0001047B", 4.5}};
    EXPECT_EQ(twoLetter, expected);
}

TEST(SpellingRuleMatcher, MatchesSymmetricShavianRulesBothWays) {
    const SpellingRuleMatcher matcher(SpellingCorrectionRules::directedRules());
    const auto replacements = [&](const std::vector<std::string>& typed) {
        std::vector<std::string> result;
        for (const auto& match : matcher.matches(typed, 0)) {
            // Rules that cover just part of the typed letters are skipped, so the list holds
            // rewrites of the whole input.
            if (match.sourceLength == typed.size()) {
                result.push_back(match.rule->replacement);
            }
        }
        return result;
    };
    // One symmetric rule is tested from both sides: the single letter must offer the pair, and the
    // pair must offer the single letter.
    const std::vector<std::string> fromNurse = replacements({"\U0001047C"});
    EXPECT_NE(std::ranges::find(fromNurse, "\U00010469\U0001046E"), fromNurse.end());
    const std::vector<std::string> fromSchwaR = replacements({"\U00010469", "\U0001046E"});
    EXPECT_NE(std::ranges::find(fromSchwaR, "\U0001047C"), fromSchwaR.end());
}

}  // namespace
}  // namespace velk
