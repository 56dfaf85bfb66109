/*
 * Checks the parsing of a next-word table and the lookup of successors in it. The helpers write
 * table files byte by byte and build small tries, since the table stores trie node indices in
 * place of words and needs the same trie to be read. Malformed files must be refused with an exact
 * message, and valid ones must give the successors of a word in file order. The last test goes
 * through the resource loader, from a missing file to a loaded table.
 */
#include "Core/Suggestions/BigramTable.hpp"

#include "Core/Services/BundleResourceLoader.hpp"
#include "Core/Services/DictionaryError.hpp"
#include "Platform/Foundation/Files.hpp"
#include "support/TemporaryDirectory.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

using Successor = BigramTable::Successor;

// A next-word file written field by field, so that a test can also write one that is wrong.
struct TableBytes {
    // A column has no stored length: it runs from columnStart to the start of the next prior, or
    // to the end of the entries for the last one.
    struct Prior {
        std::uint32_t node;
        std::uint32_t columnStart;
    };
    std::vector<Prior> priors;
    std::vector<std::uint32_t> entries;
    std::string trailing;

    // Writes the lowest byte first whatever the byte order of the machine, so 0x01020304 becomes
    // 04 03 02 01.
    static void append(std::string& out, std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            out.push_back(static_cast<char>((value >> shift) & 0xFF));
        }
    }

    // The layout is a header of two counts, then 8 bytes for each prior and 4 for each entry. One
    // prior and one entry make 8 + 8 + 4 = 20 bytes.
    [[nodiscard]] std::string text() const {
        std::string out;
        append(out, static_cast<std::uint32_t>(priors.size()));
        append(out, static_cast<std::uint32_t>(entries.size()));
        for (const Prior& prior : priors) {
            append(out, prior.node);
            append(out, prior.columnStart);
        }
        for (const std::uint32_t entry : entries) {
            append(out, entry);
        }
        return out + trailing;
    }
};

// The span only points into the string, which must outlive each use of it.
std::span<const std::byte> bytesOf(const std::string& text) {
    return std::as_bytes(std::span<const char>(text.data(), text.size()));
}

std::shared_ptr<const AutocompleteTrie> trieOf(const std::vector<std::string>& words) {
    auto trie = std::make_shared<AutocompleteTrie>(nullptr);
    std::vector<AutocompleteTrie::Entry> entries;
    for (const std::string& word : words) {
        entries.push_back({word, 100});
    }
    trie->build(entries);
    return trie;
}

// Gives the message of the parse error, or nullopt if the file was accepted, so an unexpected
// success shows up as a mismatch with the expected message.
std::optional<std::string> refusal(const std::string& file) {
    const auto error =
        testing::thrown<BigramTableError>([&] { (void)BigramTable::parse(bytesOf(file), trieOf({"a"})); });
    if (!error) return std::nullopt;
    return error->message();
}

TEST(BigramTable, RefusesAFileThatIsNotATable) {
    struct Case {
        std::string name;
        std::string file;
        std::string message;
    };
    // Sizes are checked from front to back, and offsets count from the start of the file. Two
    // priors need 16 bytes after the 8 of the header, so a file cut to 20 fails at offset 8. For
    // column bounds the message names the prior whose column is wrong: with starts 0, 2 and 1 it
    // is prior 1, whose column would run from 2 to 1.
    const std::vector<Case> cases = {
        {"short header", std::string("\x01\x00\x00\x00\x00", 5), "need 8 bytes for header at offset 0, have 5"},
        {"priors past the end", TableBytes{{{1, 0}, {2, 0}}, {}, {}}.text().substr(0, 20),
         "need 16 bytes for priors at offset 8, have 20"},
        {"entries past the end", TableBytes{{{1, 0}}, {7, 8}, {}}.text().substr(0, 22),
         "need 8 bytes for entries at offset 16, have 22"},
        {"a byte after the entries", TableBytes{{{1, 0}}, {7}, "x"}.text(), "consumed 20 of 21 bytes"},
        {"repeated prior", TableBytes{{{5, 0}, {5, 1}}, {7, 8}, {}}.text(),
         "prior node indices not strictly ascending at 1"},
        {"descending prior", TableBytes{{{6, 0}, {5, 1}}, {7, 8}, {}}.text(),
         "prior node indices not strictly ascending at 1"},
        {"first column ends before it starts", TableBytes{{{1, 3}, {2, 2}}, {1, 2, 3, 4}, {}}.text(),
         "non-monotonic column bounds at prior 0"},
        {"middle column ends before it starts", TableBytes{{{1, 0}, {2, 2}, {3, 1}}, {1, 2}, {}}.text(),
         "non-monotonic column bounds at prior 1"},
        {"next column starts past the entries", TableBytes{{{1, 0}, {2, 3}}, {1, 2}, {}}.text(),
         "non-monotonic column bounds at prior 0"},
        {"only column starts past the entries", TableBytes{{{1, 2}}, {1}, {}}.text(),
         "non-monotonic column bounds at prior 0"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(refusal(test.file), test.message) << test.name;
    }
}

TEST(BigramTable, HugeCountsAreRefusedBeforeAnythingIsSized) {
    std::string file;
    TableBytes::append(file, 0xFFFFFFFF);
    TableBytes::append(file, 0xFFFFFFFF);
    // 4294967295 priors of 8 bytes need 34359738360 bytes. Computed in 32 bits the product would
    // wrap to 4294967288, so the exact number also shows that the size is worked out in a wider
    // type.
    EXPECT_EQ(refusal(file), "need 34359738360 bytes for priors at offset 8, have 8");
}

TEST(BigramTable, AnEmptyTableListsNothing) {
    const std::string file = TableBytes{}.text();
    ASSERT_EQ(file.size(), 8U);
    const BigramTable table = BigramTable::parse(bytesOf(file), trieOf({"a", "b"}));
    EXPECT_EQ(table.successors("a"), std::nullopt);
    EXPECT_EQ(table.successors(BigramTable::startWord), std::nullopt);
}

// Columns in ascending prior order, after `unowned` leading entries that no prior owns.
TableBytes tableOf(const std::map<std::uint32_t, std::vector<std::uint32_t>>& columns, std::uint32_t unowned) {
    TableBytes file;
    file.entries.assign(unowned, 0);
    // The map yields its keys in ascending order, as parsing demands of the priors. The column
    // start is taken before the entries are appended: with 3 unowned entries the first column
    // starts at 3, and if it has 3 entries the next one starts at 6.
    for (const auto& [node, entries] : columns) {
        file.priors.push_back({node, static_cast<std::uint32_t>(file.entries.size())});
        file.entries.insert(file.entries.end(), entries.begin(), entries.end());
    }
    return file;
}

// Packs a node and its quantized probability into one number. The quantum must stay below
// probabilitySteps, or it would spill over into the node.
std::uint32_t entry(std::uint32_t node, std::uint32_t quantum) {
    return node * BigramTable::probabilitySteps + quantum;
}

TEST(BigramTable, SuccessorsComeFromTheWordsColumnInFileOrder) {
    const auto trie = trieOf({"the", "cat", "sat", "on"});
    const std::uint32_t the = *trie->wordNodeIndex("the");
    const std::uint32_t cat = *trie->wordNodeIndex("cat");
    const std::uint32_t sat = *trie->wordNodeIndex("sat");
    const std::uint32_t on = *trie->wordNodeIndex("on");
    const std::uint32_t notAWord = trie->nodes()[the].parent;  // "th"
    ASSERT_FALSE(trie->isResidentWord(notAWord));

    const std::string file = tableOf(
                                 {
                                     {the, {entry(cat, 4095), entry(notAWord, 4095), entry(on, 0)}},
                                     {sat, {entry(notAWord, 100), entry(1048575, 10)}},
                                     {BigramTable::startNodeIndex, {entry(the, 2048)}},
                                 },
                                 3)
                                 .text();
    const BigramTable table = BigramTable::parse(bytesOf(file), trie);
    // The entry for "th" is dropped while the others keep their order. A quantum of 4095 reads as
    // probability 1, and one of 0 is still listed.
    EXPECT_EQ(table.successors("the"), (std::vector<Successor>{{cat, 1.0}, {on, 0.0}}));
    // The start prior has no word in the trie, yet the start word finds it.
    EXPECT_EQ(table.successors(BigramTable::startWord), (std::vector<Successor>{{the, 2048.0 / 4095.0}}));
    // Node 1048575 lies far beyond the few nodes of this trie, so it must be skipped without being
    // looked up. A column left with nothing gives nullopt and not an empty list.
    EXPECT_EQ(table.successors("sat"), std::nullopt);  // every successor gone from the trie
    EXPECT_EQ(table.successors("on"), std::nullopt);   // a word that is no prior
    EXPECT_EQ(table.successors("dog"), std::nullopt);  // no word of the trie
    EXPECT_EQ(table.successors("The"), std::nullopt);  // the stored spelling only
}

TEST(BigramTable, LoadsTheFileOfTheDictionaryFromTheResources) {
    const testing::TemporaryDirectory folder;
    const BundleResourceLoader resources({Bundle(folder.path())});
    const auto trie = trieOf({"a", "b"});
    const std::uint32_t a = *trie->wordNodeIndex("a");
    const std::uint32_t b = *trie->wordNodeIndex("b");

    // The file name is built from the dictionary name, and the error carries that full name.
    EXPECT_EQ(testing::thrown<DictionaryError>([&] { (void)BigramTable::load("latin-gb", trie, resources); }),
              DictionaryError::resourceNotFound("bigram-latin-gb.bin"));

    // Written only after the failed load, so the same loader must look at the folder again.
    files::writeAtomically(folder.path() / "bigram-latin-gb.bin", tableOf({{a, {entry(b, 4095)}}}, 0).text());
    const BigramTable table = BigramTable::load("latin-gb", trie, resources);
    EXPECT_EQ(table.successors("a"), (std::vector<Successor>{{b, 1.0}}));
    // Compares pointers: the table keeps the very trie it was given, whose node indices its
    // successors refer to.
    EXPECT_EQ(table.trie(), trie);
}

}  // namespace
}  // namespace velk
