/*
 * Writes small word lists to the bytes of a trie file, loads them back for one dialect at a time
 * and compares the words, frequencies and completions with what went in. The writer's statistics
 * are checked beside the loaded trie, because a graft changes how words are stored but not which
 * words there are. No file on disk is involved: the bytes pass straight from the writer to the
 * reader.
 */
#include "tools/trie-builder/TrieFileWriter.hpp"

#include "Wordmend/AutocompleteTrie.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace velk {
namespace {

// Dialects are bits of a mask. A spelling listed for gb and for us is joined into a universal one,
// and a mask of 0 belongs to no dialect, so such a word is skipped.
constexpr std::uint8_t universal = 1;
constexpr std::uint8_t gb = 2;
constexpr std::uint8_t us = 4;

// Reads the bytes as a Latin trie without a resource loader. The caller keeps the bytes alive for
// the length of the call.
std::unique_ptr<AutocompleteTrie> loaded(const std::string& bytes, Dialect dialect) {
    auto trie = std::make_unique<AutocompleteTrie>(nullptr);
    trie->read(std::as_bytes(std::span(bytes.data(), bytes.size())), dialect, "latin");
    return trie;
}

// Collects the words as the trie walks them, grafted ones included, with the natural logarithm of
// their frequencies.
std::map<std::string, double> allWords(const AutocompleteTrie& trie) {
    std::map<std::string, double> words;
    trie.forEachWord([&words](std::string_view word, double logFrequency) { words.emplace(word, logFrequency); });
    return words;
}

TEST(TrieFileWriter, EachDialectLoadsItsWordsAndGbAndUsTheCompletionsTheyWouldBakeAlone) {
    const std::vector<DialectWord> words = {
        {"the", universal, 1000}, {"cat", universal, 30}, {"colour", gb, 50}, {"color", us, 60},
        {"centre", gb, 25},       {"center", us, 20},     {"tea", gb, 5},     {"tea", us, 7},  // joins as universal
    };
    const TrieFileWriter::Output output = TrieFileWriter::write(words);
    // Eight rows give seven words, since the two of "tea" are one.
    EXPECT_EQ(output.statistics.words, 7U);
    struct Case {
        Dialect dialect;
        std::map<std::string, std::int64_t> words;
    };
    // "tea" has 5 in gb and 7 in us; the joined word takes the higher count, 7, in each dialect.
    const std::vector<Case> cases = {
        {Dialect::universal, {{"the", 1000}, {"cat", 30}, {"tea", 7}}},
        {Dialect::gb, {{"the", 1000}, {"cat", 30}, {"tea", 7}, {"colour", 50}, {"centre", 25}}},
        {Dialect::us, {{"the", 1000}, {"cat", 30}, {"tea", 7}, {"color", 60}, {"center", 20}}},
    };
    for (const Case& test : cases) {
        const std::unique_ptr<AutocompleteTrie> trie = loaded(output.bytes, test.dialect);
        std::vector<AutocompleteTrie::Entry> entries;
        std::map<std::string, double> logFrequencies;
        for (const auto& [word, frequency] : test.words) {
            entries.push_back({word, frequency});
            logFrequencies[word] = std::log(static_cast<double>(frequency));
        }
        EXPECT_EQ(allWords(*trie), logFrequencies) << toString(test.dialect);
        if (test.dialect == Dialect::universal) {
            continue;  // only completions that gb and us share are baked for it
        }
        // The yardstick is a trie built from this dialect's words alone. Completions in the shared
        // file must be the same and in the same order, so a word of the other dialect may not take
        // up a place: under "co", gb must not lose one to "color".
        AutocompleteTrie alone(nullptr);
        alone.build(entries);
        // The prefixes run from the root, where all words compete, down to "colo", which "colour"
        // and "color" still share.
        for (const std::string prefix : {"", "t", "c", "co", "ce", "colo", "te"}) {
            EXPECT_EQ(trie->suggestions(prefix).completions, alone.suggestions(prefix).completions)
                << toString(test.dialect) << " " << prefix;
        }
    }
}

// Writes the same words twice, with endings of frequency 2 and then 3. At 2 the endings are stored
// once and mounted on the stems; at 3 each word is stored in full.
TEST(TrieFileWriter, GraftsEndingsSharedByStemsWhenTheyHaveNoCount) {
    const auto withEndings = [](std::uint32_t endingFrequency) {
        std::vector<DialectWord> words;
        for (const std::string stem : {"dog", "cat", "hat"}) {
            words.push_back({stem, universal, 100});
            words.push_back({stem + "s", universal, endingFrequency});
            words.push_back({stem + "'s", universal, endingFrequency});
        }
        // Being universal already, "hats" gains nothing from this row, and the totals below stay
        // as they would be without it.
        words.push_back({"hats", us, 2});  // joins the universal word
        return TrieFileWriter::write(words);
    };
    const TrieFileWriter::Output grafted = withEndings(2);
    const TrieFileWriter::Output counted = withEndings(3);
    // The two roots are the endings "s" and "'s". Three stems with two endings each make 6 mounts
    // and 6 composed words.
    EXPECT_EQ(grafted.statistics.graftRoots, 2U);
    EXPECT_EQ(grafted.statistics.mounts, 6U);
    EXPECT_EQ(grafted.statistics.composedWords, 6U);
    EXPECT_EQ(counted.statistics.graftRoots, 0U);
    EXPECT_LT(grafted.bytes.size(), counted.bytes.size());

    for (const Dialect dialect : {Dialect::gb, Dialect::us}) {
        const std::unique_ptr<AutocompleteTrie> trie = loaded(grafted.bytes, dialect);
        EXPECT_EQ(trie->graftRootIndices().size(), 2U);
        const std::map<std::string, double> words = allWords(*trie);
        // Three stems and six composed words: walking the trie must reach the words behind the
        // mounts too.
        EXPECT_EQ(words.size(), 9U);
        // A composed word's frequency is put together from its parts and comes back within a small
        // tolerance, while the stem "hat" below must match as closely as doubles allow.
        EXPECT_NEAR(words.at("dogs"), std::log(2.0), 1e-3);
        EXPECT_NEAR(words.at("cat's"), std::log(2.0), 1e-3);
        EXPECT_DOUBLE_EQ(words.at("hat"), std::log(100.0));
        EXPECT_EQ(trie->composedEntries("dog's"), (std::vector<AutocompleteTrie::ComposedEntry>{{"dog's", 2}}));
        // "dogs" and "dog's" are words of the trie, yet the completions of "do" hold the stem
        // alone.
        EXPECT_EQ(trie->suggestions("do").completions, std::vector<std::string>{"dog"});
    }
}

TEST(TrieFileWriter, LeavesOutWhatTheAlphabetCannotSpell) {
    // Three rows fail for different reasons: a character outside the alphabet, an empty spelling
    // and a mask without a dialect. They are counted and passed over, and the rest is still
    // written.
    const TrieFileWriter::Output output =
        TrieFileWriter::write({{"a\u00D7b", universal, 5}, {"", universal, 5}, {"ok", 0, 5}, {"fine", gb, 5}});
    EXPECT_EQ(output.statistics.skippedWords, 3U);
    EXPECT_EQ(output.statistics.words, 1U);
    EXPECT_EQ(allWords(*loaded(output.bytes, Dialect::gb)), (std::map<std::string, double>{{"fine", std::log(5.0)}}));
    // No word is left for us, and a file without words for a dialect must still load.
    EXPECT_TRUE(allWords(*loaded(output.bytes, Dialect::us)).empty());
}

}  // namespace
}  // namespace velk
