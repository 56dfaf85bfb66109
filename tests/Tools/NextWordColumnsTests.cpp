// The next-word columns of a small trie from word pairs, and the table written from them.
#include "tools/bigram-builder/BigramTableWriter.hpp"
#include "tools/bigram-builder/NextWordColumns.hpp"

#include "Core/Suggestions/BigramTable.hpp"

#include <gtest/gtest.h>

#include <map>
#include <span>

namespace velk {
namespace {

using Columns = BigramTableWriter::Columns;

// Gives all words the same frequency, so no word is favoured by its count. The trie is built from
// the entries themselves and gets no resource loader. It is returned as a shared pointer because
// the table's check and parse are handed it in that form.
std::shared_ptr<const AutocompleteTrie> trieOf(const std::vector<std::string>& words) {
    std::vector<AutocompleteTrie::Entry> entries;
    for (const std::string& word : words) {
        entries.push_back({word, 100});
    }
    auto trie = std::make_shared<AutocompleteTrie>(nullptr);
    trie->build(entries);
    return trie;
}

// Successors by word, with their probabilities.
std::map<std::string, std::map<std::string, double>> byWord(const Columns& columns, const AutocompleteTrie& trie) {
    // Node indices depend on how the trie lays out its nodes, so the tests compare words instead.
    std::map<std::string, std::map<std::string, double>> result;
    for (const auto& [prior, successors] : columns) {
        // The start of a sentence is a reserved index and not a node of the trie, so its name
        // comes from the table's constant, "<START>".
        const std::string priorWord =
            prior == BigramTable::startNodeIndex ? std::string(BigramTable::startWord) : trie.reconstructWord(prior);
        for (const BigramTableWriter::Successor& successor : successors) {
            result[priorWord][trie.reconstructWord(successor.nodeIndex)] = successor.probability;
        }
    }
    return result;
}

// Several words can end in one node, so a column is a mean of their successors, each weighted by
// its word's unigram probability. The pairs go in as words, and the two callbacks supply the
// spellings and the weights.
TEST(NextWordColumns, WordsThatShareASpellingShareAColumnWeightedByTheirOwnProbabilities) {
    // "to", "too" and "two" are one Shavian word; "be" and "bee" another.
    const auto trie = trieOf({"T", "B", "G"});
    const std::map<std::string, std::vector<std::string>> spellings = {{"to", {"T"}}, {"too", {"T"}}, {"two", {"T"}},
                                                                       {"be", {"B"}}, {"bee", {"B"}}, {"go", {"G"}}};
    // "two" weighs 0, so it adds nothing to the column of T or to its divisor, 0.03 + 0.01 = 0.04.
    // "go" is left out, for which the callback below answers 0 as well.
    const std::map<std::string, double> unigrams = {{"to", 0.03}, {"too", 0.01}, {"two", 0.0}, {"be", 0.02}};
    // "unknown" stands once as a successor and once as a prior; having no spelling, it must drop
    // out on both sides.
    const std::vector<WordPair> pairs = {
        {"to", "be", 0.5},   {"to", "go", 0.25},     {"too", "bee", 0.5},    {"<s>", "to", 0.1},
        {"<s>", "two", 0.1}, {"be", "unknown", 0.9}, {"unknown", "be", 0.9},
    };
    const Columns columns = NextWordColumns::build(
        pairs, *trie,
        [&](const std::string& word) {
            // An empty list says that a word has no spelling in the trie.
            const auto found = spellings.find(word);
            return found == spellings.end() ? std::vector<std::string>{} : found->second;
        },
        [&](const std::string& word) { return unigrams.contains(word) ? unigrams.at(word) : 0.0; }, 8);
    const auto found = byWord(columns, *trie);
    // T: (0.03 × 0.5 + 0.01 × 0.5) / 0.04 for B, 0.03 × 0.25 / 0.04 for G.
    ASSERT_TRUE(found.contains("T"));
    // "be" and "bee" are both B, so the shares that come from "to" and "too" add up in one
    // successor: 0.015 + 0.005 = 0.02, divided by 0.04.
    EXPECT_DOUBLE_EQ(found.at("T").at("B"), 0.5);
    EXPECT_DOUBLE_EQ(found.at("T").at("G"), 0.1875);
    // The start has no unigram weight: "to" and "two" are both T, so their probabilities simply
    // add up, 0.1 + 0.1.
    EXPECT_DOUBLE_EQ(found.at("<START>").at("T"), 0.2);
    EXPECT_FALSE(found.contains("B"));  // its only successor has no spelling
    // Stops the test here if the size is wrong, as the next line indexes into the column.
    ASSERT_EQ(columns.at(*trie->wordNodeIndex("T")).size(), 2U);
    EXPECT_EQ(columns.at(*trie->wordNodeIndex("T"))[0].nodeIndex, *trie->wordNodeIndex("B"));  // most likely first

    // The same pairs with room for one successor per prior. B at 0.5 stays and G at 0.1875 goes,
    // and what stays is not scaled up to fill the gap.
    const Columns limited = NextWordColumns::build(
        pairs, *trie,
        [&](const std::string& word) {
            return spellings.contains(word) ? spellings.at(word) : std::vector<std::string>{};
        },
        [&](const std::string& word) { return unigrams.contains(word) ? unigrams.at(word) : 0.0; }, 1);
    EXPECT_EQ(byWord(limited, *trie).at("T"), (std::map<std::string, double>{{"B", 0.5}}));
}

// Probabilities are stored in steps of 1/4095, so what is read back is the nearest step and not
// the number that went in. 0.25 × 4095 = 1023.75 becomes 1024, and 0.125 × 4095 = 511.875 becomes
// 512.
TEST(BigramTableWriter, WritesWhatTheTableReadsBack) {
    const auto trie = trieOf({"a", "an", "and", "the"});
    const std::uint32_t a = *trie->wordNodeIndex("a");
    const std::uint32_t the = *trie->wordNodeIndex("the");
    const std::uint32_t an = *trie->wordNodeIndex("an");
    // 0.00001 × 4095 is about 0.04, which rounds to 0. The largest index of twenty bits is
    // 1048575, one less than 1U << 20.
    const Columns columns = {
        {BigramTable::startNodeIndex, {{the, 1.0}, {a, 0.5}}},
        {the, {{an, 0.25}, {a, 0.00001}}},     // the second rounds to 0 and is left out
        {an, {{a, 0.00001}}},                  // no successor is left, so neither is the prior
        {a, {{1U << 20, 0.5}, {the, 0.125}}},  // a node beyond twenty bits cannot be written
    };
    const std::string bytes = BigramTableWriter::write(columns);
    // The check gets the columns as they were before the losses and must accept the bytes all the
    // same: rounding and left-out successors are no mismatch.
    BigramTableWriter::check(bytes, columns, trie);
    const BigramTable table = BigramTable::parse(std::as_bytes(std::span(bytes.data(), bytes.size())), trie);
    // The start, "the" and "a" remain.
    EXPECT_EQ(table.priorNodeIndices().size(), 3U);
    // A prior without successors answers with no list, not with an empty one.
    EXPECT_EQ(table.successors("an"), std::nullopt);
    ASSERT_TRUE(table.successors("<START>"));
    EXPECT_EQ(*table.successors("<START>"), (std::vector<BigramTable::Successor>{{the, 1.0}, {a, 2048.0 / 4095.0}}));
    EXPECT_EQ(*table.successors("the"), (std::vector<BigramTable::Successor>{{an, 1024.0 / 4095.0}}));
    EXPECT_EQ(*table.successors("a"), (std::vector<BigramTable::Successor>{{the, 512.0 / 4095.0}}));

    // A table that reads back other successors than those written is refused.
    Columns other = columns;
    // The bytes hold "an" after "the", while these columns claim "a".
    other[the] = {{a, 0.25}};
    EXPECT_THROW(BigramTableWriter::check(bytes, other, trie), std::runtime_error);
}

}  // namespace
}  // namespace velk
