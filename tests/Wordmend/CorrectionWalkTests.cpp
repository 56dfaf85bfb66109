#include "Wordmend/CorrectionWalk.hpp"

#include "FixtureTries.hpp"
#include "Wordmend/LatinKeyboardAdjacency.hpp"
#include "Wordmend/TypedCharacters.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>

namespace velk {

void PrintTo(const EditCost& cost, std::ostream* out) {
    *out << "{edits " << cost.editCount << ", weight " << cost.weight << (cost.correctedASlip ? ", slip" : "")
         << ", endings " << cost.typedEndingCount << "}";
}

namespace {

using testing::graftedTrie;
using testing::trieOf;

struct Walked {
    LandingCosts landings;

    // The cost of the landing that spells the text, when exactly one does.
    [[nodiscard]] std::optional<std::pair<Landing, EditCost>> at(std::string_view text) const {
        std::optional<std::pair<Landing, EditCost>> found;
        for (const auto& [landing, cost] : landings) {
            if (landing.text() == text) {
                EXPECT_FALSE(found) << "two landings spell " << text;
                found = {landing, cost};
            }
        }
        return found;
    }
};

Walked walk(const AutocompleteTrie& trie, std::string_view typedWord, int budget,
            const std::vector<SpellingCorrectionRule>& rules = {}, const CharacterNeighbors& adjacency = {},
            const CharacterNeighbors& ligatures = {}) {
    const TypedCharacters typed = TypedCharacters::prepare(typedWord);
    const SpellingRuleMatcher matcher(rules);
    Walked walked;
    CorrectionWalk(trie, typed, budget, matcher, adjacency, ligatures).walk(0, Landing{}, EditCost{}, walked.landings);
    return walked;
}

SpellingCorrectionRule rule(std::string source, std::string replacement, SpellingRulePosition position) {
    return {std::move(source), std::move(replacement), position, false, SpellingRuleKind::literal, 3.0};
}

TEST(CorrectionWalk, WithoutBudgetOnlyMatchesLetterCaseAside) {
    const auto trie = trieOf({{"cat", 10}, {"cast", 5}});
    const Walked capitals = walk(*trie, "CAT", 0, {}, LatinKeyboardAdjacency::qwertyNeighbors());
    ASSERT_EQ(capitals.landings.size(), 1U);
    EXPECT_EQ(capitals.at("cat")->second, (EditCost{0, 0.0, false, 0}));
    EXPECT_TRUE(walk(*trie, "cst", 0, {}, LatinKeyboardAdjacency::qwertyNeighbors()).landings.empty());
}

TEST(CorrectionWalk, ChargesEachKindOfEdit) {
    const auto trie = trieOf({{"cat", 10}, {"the", 50}, {"don't", 5}, {"email", 5}, {"act", 3}});
    const std::vector<SpellingCorrectionRule> rules = {rule("k", "c", SpellingRulePosition::initial),
                                                       rule("x", "t", SpellingRulePosition::final)};
    struct Case {
        std::string typed;
        std::string reached;
        double weight;
        int edits;
    };
    const std::vector<Case> cases = {
        {"cst", "cat", 3.0, 1},                                 // key slip: s beside a
        {"hte", "the", 1.5, 1},                                 // transposition, cheaper than a slip
        {"cqat", "cat", 8.0, 1},                                // deletion
        {"ct", "cat", 4.5, 1},                                  // insertion of a letter
        {"dont", "don't", 0.25, 1},                             // insertion of a separator
        {"e-mail", "email", 0.25, 1},                           // dropped hyphen
        {"thecat", "the cat", 3.0, 1}, {"kat", "cat", 3.0, 1},  // initial rule at the start
        {"cax", "cat", 3.0, 1},                                 // final rule at the end
    };
    for (const Case& c : cases) {
        const auto reached = walk(*trie, c.typed, 1, rules, LatinKeyboardAdjacency::qwertyNeighbors()).at(c.reached);
        ASSERT_TRUE(reached) << c.typed;
        EXPECT_EQ(reached->second, (EditCost{c.edits, c.weight, true, 0})) << c.typed;
    }
    // A rule applies only where its position allows it.
    EXPECT_FALSE(walk(*trie, "akt", 1, rules).at("act"));
    EXPECT_FALSE(walk(*trie, "cxt", 1, rules).at("ctt"));
}

TEST(CorrectionWalk, PricesInsertionsByWhatIsInserted) {
    // A grafted ending's first letter left out is an ordinary insertion, and entering the graft one more edit.
    const auto gb = graftedTrie();
    EXPECT_EQ(walk(*gb, "walkng", 2).at("walking")->second, (EditCost{2, 4.5, true, 0}));
    // The namer dot is never inserted at the start: the search reaches such words from below the dot.
    const auto names = trieOf({{"\u00B7bob", 10}, {"bob", 10}});
    EXPECT_EQ(walk(*names, "bob", 1).at("bob")->second, (EditCost{0, 0.0, false, 0}));
    EXPECT_FALSE(walk(*names, "bob", 1).at("\u00B7bob"));
}

TEST(CorrectionWalk, MissingSpaceFinishesTheWordSoFar) {
    const auto trie = trieOf({{"cat", 10}, {"the", 50}});
    const auto reached = walk(*trie, "thecat", 1).at("the cat");
    ASSERT_TRUE(reached);
    EXPECT_EQ(reached->first.completedPrefix, "the ");
    EXPECT_EQ(reached->first.spelledWord, "cat");
    EXPECT_EQ(reached->first.committedPartCount, 1);
    EXPECT_DOUBLE_EQ(reached->first.committedLogFrequencySum, std::log(50.0));
    // A typed space is no missing one: with no space in the trie it is deleted, and the space missed.
    EXPECT_EQ(walk(*trie, "the cat", 2).at("the cat")->second, (EditCost{2, 11.0, true, 0}));
}

TEST(CorrectionWalk, SplitsAWordIntoAtMostTwentyFourParts) {
    // Digits can be neither deleted nor replaced, so every typed "1" past the first must start a new part.
    const auto trie = trieOf({{"1", 10}});
    std::string parts = "1";
    for (int i = 1; i < 24; ++i) {
        parts += " 1";
    }
    EXPECT_TRUE(walk(*trie, std::string(24, '1'), 30).at(parts));
    EXPECT_TRUE(walk(*trie, std::string(25, '1'), 30).landings.empty());
}

TEST(CorrectionWalk, NeverReplacesOrDeletesDigitsOrPunctuation) {
    const auto trie = trieOf({{"cat", 10}});
    const CharacterNeighbors adjacency = {{"4", {"a"}}, {".", {"a"}}, {"-", {"a"}}};
    struct Case {
        std::string typed;
        std::optional<double> weight;
    };
    const std::vector<Case> cases = {
        {"c4t", std::nullopt},  {"cat4", std::nullopt}, {"c.t", std::nullopt},
        {"ca.t", std::nullopt}, {"c-t", 3.0},  // a hyphen may be a slip of a neighbouring key
        {"ca-t", 0.25},                        // or dropped
    };
    for (const Case& c : cases) {
        const auto reached = walk(*trie, c.typed, 1, {}, adjacency).at("cat");
        ASSERT_EQ(reached.has_value(), c.weight.has_value()) << c.typed;
        if (reached) {
            EXPECT_EQ(reached->second.weight, *c.weight) << c.typed;
        }
    }
}

TEST(CorrectionWalk, LandsOnALigatureOfTheLastCharacterForFree) {
    const auto trie = trieOf({{"\U0001045A\U0001047C", 10}, {"\U0001047C\U0001045A", 10}});
    const CharacterNeighbors ligatures = {{"\U00010469", {"\U0001047C"}}};
    const auto reached = walk(*trie, "\U0001045A\U00010469", 0, {}, {}, ligatures).at("\U0001045A\U0001047C");
    ASSERT_TRUE(reached);
    EXPECT_EQ(reached->second, (EditCost{0, 0.0, false, 0}));
    EXPECT_TRUE(walk(*trie, "\U00010469\U0001045A", 0, {}, {}, ligatures).landings.empty());
}

TEST(CorrectionWalk, EntersGraftedEndingsWherePriced) {
    const auto gb = graftedTrie(Dialect::gb);

    const auto typedEnding = walk(*gb, "walking", 2).at("walking");
    ASSERT_TRUE(typedEnding);
    EXPECT_EQ(typedEnding->second, (EditCost{1, 0.0, false, 1}));
    EXPECT_EQ(typedEnding->first.mount, (AutocompleteTrie::Mount{4, 9}));
    EXPECT_EQ(typedEnding->first.graftLogFrequency, 3.0);

    // At the end of the typed text the stem is inflected with every ending it carries.
    const auto inflected = walk(*gb, "walk", 1).at("walking");
    ASSERT_TRUE(inflected);
    EXPECT_EQ(inflected->second, (EditCost{1, 0.0, false, 0}));
    EXPECT_FALSE(walk(*gb, "talk", 1).at("talking"));
    EXPECT_EQ(walk(*graftedTrie(Dialect::us), "talk", 1).at("talking")->first.graftLogFrequency, 2.5);

    // Inflecting a slip-corrected stem costs more than the stem.
    const Walked slipped = walk(*gb, "walj", 1, {}, LatinKeyboardAdjacency::qwertyNeighbors());
    EXPECT_EQ(slipped.at("walk")->second, (EditCost{1, 3.0, true, 0}));
    EXPECT_EQ(slipped.at("walking")->second, (EditCost{2, 5.0, true, 0}));
}

TEST(CorrectionWalk, HelpersMoveALandingWithoutChangingIt) {
    const auto trie = graftedTrie();
    Landing stem;
    stem.nodeIndex = 4;
    stem.spelledWord = "walk";
    EXPECT_FALSE(CorrectionWalk::graftEntry(*trie, 9, Landing{}));
    const std::optional<Landing> mounted = CorrectionWalk::graftEntry(*trie, 9, stem);
    ASSERT_TRUE(mounted);
    EXPECT_EQ(mounted->spelledWord, "walki");
    EXPECT_EQ(CorrectionWalk::wordLogFrequency(*trie, *mounted), 3.0);
    EXPECT_EQ(CorrectionWalk::wordLogFrequency(*trie, stem), std::log(100.0));
    EXPECT_EQ(CorrectionWalk::descended(*trie, 10, *mounted).spelledWord, "walkin");
    EXPECT_EQ(stem.spelledWord, "walk");

    const auto crossed = CorrectionWalk::crossing(*trie, "ing", stem, EditCost{1, 2.0, true, 0});
    ASSERT_TRUE(crossed);
    EXPECT_EQ(crossed->first.nodeIndex, 11U);
    EXPECT_EQ(crossed->second, (EditCost{2, 2.0, true, 0}));  // the graft root costs one more edit
    EXPECT_FALSE(CorrectionWalk::crossing(*trie, "ink", stem, EditCost{}));
    EXPECT_EQ(CorrectionWalk::crossing(*trie, "", stem, EditCost{})->first, stem);
}

}  // namespace
}  // namespace velk
