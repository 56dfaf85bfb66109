/*
 * Feeds hand-built index files to DictionaryIndexTable and checks what it reads, refuses or treats
 * as absent. The tests take the bytes of one small sample or of an empty file, as they are or cut,
 * patched or reflagged, and open a table over them. Opening throws when the file is shorter than
 * its header counts call for; faults inside a record surface later, as empty results. Expected
 * offsets and positions follow from the sample, so changing it shifts the numbers.
 */
#include "Core/Dictionary/DictionaryIndexTable.hpp"

#include "Platform/Foundation/Files.hpp"
#include "fixtures/dictionary/DictionaryFileBytes.hpp"
#include "support/TemporaryDirectory.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

using testing::bytesOf;
using testing::IndexFileBytes;

DictionaryIndexTable tableOf(const std::string& bytes) {
    return DictionaryIndexTable(SharedBytes::copying(bytesOf(bytes)), "index.bin", "latn_");
}

std::optional<DictionaryIndexTableError> refusal(const std::string& bytes) {
    return testing::thrown<DictionaryIndexTableError>([&] { (void)tableOf(bytes); });
}

// Words stand in byte order. The space in "ice cream" is part of the word, while its stem has an
// underscore. "ab" and "reads" each use one stem twice, so six references share four stems.
const IndexFileBytes sample = {{
    {"a", {{"a", 1}}, "a"},
    {"ab", {{"ab", 1}, {"ab", 2}}, ""},
    {"b", {}, "b"},
    {"ice cream", {{"ice_cream", 3}}, "ice cream"},
    {"reads", {{"read", 1}, {"read", 2}}, "read"},
}};

TEST(DictionaryIndexTable, RefusesAFileShorterThanItsHeaderSays) {
    const std::string valid = sample.bytes();
    // Five words take six records, the last one closing the reference range of the word before it:
    // 16 + 120 + 48 + 32 = 216.
    const std::uint64_t blobStart = 16 + 6 * 20 + 6 * 8 + 4 * 8;
    ASSERT_EQ(tableOf(valid).blobStart(), blobStart);

    EXPECT_EQ(refusal(valid.substr(0, 15)), DictionaryIndexTableError::truncated("index.bin", 16, 15));
    EXPECT_EQ(refusal(valid.substr(0, blobStart - 1)),
              DictionaryIndexTableError::truncated("index.bin", blobStart, blobStart - 1));
    // Counts that promise four thousand million words, checked in 64 bits before anything is read.
    std::string huge = valid.substr(0, 16);
    // The word count becomes 4294967295, and the closing record makes that 4294967296 records. In
    // 32 bits the sum would wrap to 0 and the size asked for would come out as 96.
    huge.replace(0, 4, "\xFF\xFF\xFF\xFF");
    EXPECT_EQ(refusal(huge),
              DictionaryIndexTableError::truncated("index.bin", 16 + 4294967296ULL * 20 + 6 * 8 + 4 * 8, 16));
    // An empty text area is allowed.
    EXPECT_FALSE(refusal(IndexFileBytes{}.bytes()));
}

TEST(DictionaryIndexTable, FindsWordsByTheirBytes) {
    const DictionaryIndexTable table = tableOf(sample.bytes());
    EXPECT_EQ(table.wordCount(), 5U);
    EXPECT_EQ(table.stemCount(), 4U);
    EXPECT_EQ(table.referenceCount(), 6U);
    EXPECT_TRUE(table.hasLemmas());
    const std::vector<std::pair<std::string, std::optional<std::size_t>>> cases = {
        {"a", 0},
        {"ab", 1},
        {"b", 2},
        {"reads", 4},
        {"aa", std::nullopt},
        {"", std::nullopt},
        {"A", std::nullopt},
        {"read", std::nullopt},
        {"z", std::nullopt},
    };
    for (const auto& [word, position] : cases) {
        EXPECT_EQ(table.position(word), position) << word;
    }
    // The lower bound is where a missing word would stand: "aa" falls between "a" and "ab", and
    // "z" gives the word count, one past the last position.
    EXPECT_EQ(table.lowerBound("aa"), 1U);
    EXPECT_EQ(table.lowerBound("z"), 5U);
    EXPECT_EQ(table[3], "ice cream");
    EXPECT_EQ(table.lemma(4), "read");
    // An empty lemma means that this word has none; nullopt answers for a table without lemmas or
    // a lemma that cannot be read.
    EXPECT_EQ(table.lemma(1), "");
    // A key is the table's prefix, the stem, an underscore and the reference's number.
    EXPECT_EQ(table.entryKeys(4), (std::vector<std::string>{"latn_read_1", "latn_read_2"}));
    EXPECT_EQ(table.entryKeys(3), (std::vector<std::string>{"latn_ice_cream_3"}));
    EXPECT_EQ(table.entryKeys(2), std::vector<std::string>{});  // first reference equals the next word's
}

TEST(DictionaryIndexTable, ReadsRecordsWithoutLemmas) {
    // Flag 2 must read like 0, so a plain test for non-zero would fail here.
    for (const std::uint32_t flag : {0U, 2U}) {
        IndexFileBytes file = sample;
        file.lemmaFlag = flag;
        const DictionaryIndexTable table = tableOf(file.bytes());
        EXPECT_FALSE(table.hasLemmas());
        EXPECT_EQ(table.wordWidth(), 12U);
        EXPECT_EQ(table.lemma(4), std::nullopt);
        EXPECT_EQ(table.position("reads"), 4U);
        EXPECT_EQ(table.entryKeys(1), (std::vector<std::string>{"latn_ab_1", "latn_ab_2"}));
    }
    const DictionaryIndexTable empty = tableOf(IndexFileBytes{}.bytes());
    EXPECT_EQ(empty.wordCount(), 0U);
    EXPECT_EQ(empty.position("a"), std::nullopt);
    EXPECT_EQ(empty.lowerBound("a"), 0U);
}

// Faults the opening checks do not look for read as absent, and never read outside the file.
TEST(DictionaryIndexTable, ReadsCorruptRecordsAsAbsent) {
    const std::string valid = sample.bytes();
    const DictionaryIndexTable good = tableOf(valid);
    auto patched = [&](std::uint64_t offset, std::uint32_t value) {
        std::string bytes = valid;
        std::string field;
        testing::appendU32(field, value);
        bytes.replace(offset, 4, field);
        return tableOf(bytes);
    };
    auto record = [&](std::size_t word) { return good.wordsStart() + word * good.wordWidth(); };

    const DictionaryIndexTable wordPastTheEnd = patched(record(4) + 4, 0xFFFFFFF0);
    EXPECT_EQ(wordPastTheEnd[4], "");
    EXPECT_EQ(wordPastTheEnd.position("reads"), std::nullopt);
    EXPECT_EQ(wordPastTheEnd.position("a"), 0U);

    const DictionaryIndexTable lemmaPastTheEnd = patched(record(4) + 12, 0xFFFFFFF0);
    EXPECT_EQ(lemmaPastTheEnd.lemma(4), std::nullopt);

    // "b" starts its references before those of "ab": both words' ranges are corrupt.
    const DictionaryIndexTable referencesBackwards = patched(record(2) + 8, 0);
    // "ab" now runs from 1 back to 0, and "b" from 0 to 3, which taken at face value would give it
    // the keys of "a" and "ab". "a" still runs from 0 to 1 and keeps its key.
    EXPECT_EQ(referencesBackwards.entryKeys(1), std::vector<std::string>{});
    EXPECT_EQ(referencesBackwards.entryKeys(2), std::vector<std::string>{});
    EXPECT_EQ(referencesBackwards.entryKeys(0), std::vector<std::string>{"latn_a_1"});

    // The closing record ends the range of "reads", now 4 to 7 with only six references; none of
    // its keys is given, not even the two that exist.
    const DictionaryIndexTable referencesPastTheTable = patched(record(5) + 8, 7);
    EXPECT_EQ(referencesPastTheTable.entryKeys(4), std::vector<std::string>{});

    // Stems are numbered 0 to 3, so 5 names none.
    const DictionaryIndexTable stemPastTheTable = patched(good.referencesStart(), 5);
    EXPECT_EQ(stemPastTheTable.entryKeys(0), std::vector<std::string>{});

    std::string notUTF8 = valid;
    notUTF8[good.blobStart()] = '\xFF';  // the text of "a"
    EXPECT_EQ(tableOf(notUTF8)[0], "");
    EXPECT_EQ(tableOf(notUTF8).entryKeys(1), (std::vector<std::string>{"latn_ab_1", "latn_ab_2"}));

    EXPECT_EQ(good[9], "");
    EXPECT_EQ(good.entryKeys(9), std::vector<std::string>{});
}

TEST(DictionaryIndexTable, OpensItsFileByName) {
    const testing::TemporaryDirectory folder;
    const std::filesystem::path file = folder.path() / "dictionary-en-velk-gb-index.bin";
    EXPECT_TRUE(testing::thrown<files::FileError>([&] { (void)DictionaryIndexTable(file, "latn_"); }));
    // Twenty bytes hold the whole header, so the error can give the full size of 216; it names the
    // file without its folder.
    files::writeAtomically(file, sample.bytes().substr(0, 20));
    EXPECT_EQ(testing::thrown<DictionaryIndexTableError>([&] { (void)DictionaryIndexTable(file, "latn_"); }),
              DictionaryIndexTableError::truncated("dictionary-en-velk-gb-index.bin", 16 + 6 * 20 + 6 * 8 + 4 * 8, 20));
    files::writeAtomically(file, sample.bytes());
    const DictionaryIndexTable table(file, "velk_");
    EXPECT_EQ(table.entryKeys(0), std::vector<std::string>{"velk_a_1"});
    EXPECT_EQ(table.resource(), "dictionary-en-velk-gb-index.bin");
}

}  // namespace
}  // namespace velk
