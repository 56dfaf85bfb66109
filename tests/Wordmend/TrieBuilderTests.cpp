/*
 * Checks how a list of words and frequencies becomes a trie: which completions are baked on a
 * node, how children are ordered, and which entries are left out. Tests build a trie through built
 * and read it back by node index.
 */
#include "Wordmend/TrieBuilder.hpp"

#include "Wordmend/AutocompleteTrie.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

using Strings = std::vector<std::string>;

// Keeps the baked order, best first, so callers compare rank as well as content.
Strings bakedWords(const AutocompleteTrie& trie, std::uint32_t index) {
    Strings words;
    for (const std::uint32_t completion : trie.bakedCompletions(index)) {
        words.push_back(trie.reconstructWord(completion));
    }
    return words;
}

std::unique_ptr<AutocompleteTrie> built(const std::vector<AutocompleteTrie::Entry>& entries) {
    auto trie = std::make_unique<AutocompleteTrie>(nullptr);
    trie->build(entries);
    return trie;
}

TEST(TrieBuilder, BakesTheBestCompletionsByFrequencyAndDepth) {
    // Scores: a 5 × 0.9, ab 10 × 0.81, ac 1 × 0.81.
    const auto trie = built({{"a", 5}, {"ab", 10}, {"ac", 1}});
    EXPECT_EQ(bakedWords(*trie, AutocompleteTrie::rootIndex), (Strings{"ab", "a", "ac"}));
    // A node below the root keeps two completions, so "ac" (0.81) falls behind "ab" (8.1) and "a"
    // (4.5), while the root has room for all three.
    EXPECT_EQ(bakedWords(*trie, *trie->wordNodeIndex("a")), (Strings{"ab", "a"}));
    EXPECT_EQ(bakedWords(*trie, *trie->wordNodeIndex("ac")), (Strings{"ac"}));
    EXPECT_EQ(trie->cachedTotalWordFrequency(), 17U);
}

// The root cannot just merge its children's lists: x keeps only two, which would lose "xc" and let
// "y" in, although "xc" scores 7 × 0.81 = 5.67 against 0.9.
TEST(TrieBuilder, RootGathersItsThreeBestFromOneBranch) {
    const auto trie = built({{"xa", 9}, {"xb", 8}, {"xc", 7}, {"y", 1}});
    EXPECT_EQ(bakedWords(*trie, AutocompleteTrie::rootIndex), (Strings{"xa", "xb", "xc"}));
    EXPECT_EQ(bakedWords(*trie, *trie->childIndex(AutocompleteTrie::rootIndex, "x")), (Strings{"xa", "xb"}));
}

TEST(TrieBuilder, ChildrenKeepTheirCreationOrder) {
    const auto trie = built({{"b", 1}, {"a", 1}, {"c", 1}});
    Strings order;
    for (const std::uint32_t child : trie->children(AutocompleteTrie::rootIndex)) {
        order.push_back(trie->reconstructWord(child));
    }
    EXPECT_EQ(order, (Strings{"b", "a", "c"}));
}

TEST(TrieBuilder, LaterEntryOfAWordReplacesItsFrequency) {
    const auto trie = built({{"word", 4}, {"word", 9}});
    EXPECT_EQ(trie->node(*trie->wordNodeIndex("word")).frequency, 9U);
    // The root and one node for each of the four letters; the repeated word adds none.
    EXPECT_EQ(trie->nodeCount(), 5U);
}

TEST(TrieBuilder, SkipsEntriesItCannotStoreAndLeavesNothingOfThem) {
    // Frequencies must fit 32 unsigned bits: 4294967295 is stored, while one more, or a negative
    // number, drops the entry.
    const auto trie = built({{"ok", 3},
                             {"ox\u00D7", 5},  // no code for U+00D7
                             {"on", -1},
                             {"of", 4294967296},
                             {"oo", 4294967295}});
    EXPECT_EQ(trie->nodeCount(), 4U);  // root, o, k, o
    EXPECT_TRUE(trie->wordNodeIndex("ok"));
    EXPECT_EQ(trie->node(*trie->wordNodeIndex("oo")).frequency, 4294967295U);
    // The x has a code and comes before the character that fails, so the whole word must be
    // checked before any node is made.
    EXPECT_FALSE(trie->childIndex(*trie->childIndex(AutocompleteTrie::rootIndex, "o"), "x"));
}

TEST(TrieBuilder, EmptyWordMarksTheRoot) {
    // The empty word has no letters to follow, so it ends on the root itself.
    const auto trie = built({{"", 6}});
    EXPECT_TRUE(trie->node(AutocompleteTrie::rootIndex).isWord);
    EXPECT_EQ(trie->cachedTotalWordFrequency(), 6U);
}

TEST(TrieBuilder, BuildingReplacesWhatTheTrieHeld) {
    // A second build starts from nothing, so neither words nor grafts of the first remain.
    auto trie = built({{"old", 3}});
    trie->build({{"new", 2}});
    EXPECT_FALSE(trie->wordNodeIndex("old"));
    EXPECT_TRUE(trie->wordNodeIndex("new"));
    EXPECT_TRUE(trie->graftRootIndices().empty());
    EXPECT_TRUE(trie->mountLogPrices().empty());
}

}  // namespace
}  // namespace velk
