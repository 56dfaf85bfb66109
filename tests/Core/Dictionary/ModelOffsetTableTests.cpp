/*
 * Checks that an offset table opens only beside the model it was made for, and that it then leads
 * from a key to the place of its value. The file is a 40-byte header, one 16-byte record per
 * member and then the key bytes. Tests take the bytes of one three-member sample, damage a chosen
 * field with patched, and compare the error that refusal catches. Damage that shows in the sizes,
 * the header or the model stops the table from opening, while a bad key in a record affects only
 * lookups.
 */
#include "Core/Dictionary/ModelOffsetTable.hpp"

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
using testing::ModelFileBytes;
using Span = ModelOffsetTable::Span;

// The keys are deliberately out of order, because the table numbers its records by sorted key.
const ModelFileBytes sample = {{
    {"latn_read_1", R"({"headword": "read"})"},
    {"latn_dog_1", R"({"headword": "dog"})"},
    {"latn_ab_2", R"([1, 2])"},
}};

ModelOffsetTable tableOf(const std::string& offsets, const std::string& model) {
    return ModelOffsetTable(SharedBytes::copying(bytesOf(offsets)), "offsets.bin", bytesOf(model));
}

std::optional<ModelOffsetTableError> refusal(const std::string& offsets, const std::string& model) {
    return testing::thrown<ModelOffsetTableError>([&] { (void)tableOf(offsets, model); });
}

// Overwrites as many bytes as the field has, so the length of the file and the place of later
// fields stay the same.
std::string patched(std::string bytes, std::size_t offset, const std::string& field) {
    return bytes.replace(offset, field.size(), field);
}

TEST(ModelOffsetTable, RefusesAFileThatIsNotTheOffsetsOfThisModel) {
    const std::string model = sample.model();
    const std::string offsets = sample.offsets();
    const std::string required = std::to_string(offsets.size());
    std::string otherModel = model;
    otherModel[model.size() - 2] = ' ';  // same length, other bytes
    std::string version2;
    // Written through appendU32 because the number 2 contains zero bytes, at which a string made
    // from a plain literal would end.
    testing::appendU32(version2, 2);

    // One byte less than the header, so the needed size is given as 40 and not as the size of the
    // whole file.
    EXPECT_EQ(refusal(offsets.substr(0, 39), model), ModelOffsetTableError::truncated("offsets.bin", 40, 39));
    EXPECT_EQ(refusal(patched(offsets, 0, "VKMP"), model), ModelOffsetTableError::badMagic("offsets.bin"));
    EXPECT_EQ(refusal(patched(offsets, 4, version2), model),
              ModelOffsetTableError::unsupportedVersion("offsets.bin", 2, 1));
    EXPECT_EQ(refusal(offsets.substr(0, offsets.size() - 1), model),
              ModelOffsetTableError::truncated("offsets.bin", offsets.size(), offsets.size() - 1));
    // The record count becomes 4294967295, and the 30 is the length of the three keys, 11 + 10 +
    // 9. The needed size is 68719476790; in 32 bits it would wrap to 54, less than the file has,
    // and the table would be accepted.
    EXPECT_EQ(refusal(patched(offsets, 8, "\xFF\xFF\xFF\xFF"), model),
              ModelOffsetTableError::truncated("offsets.bin", 40 + 0xFFFFFFFFULL * 16 + 30, offsets.size()));
    EXPECT_EQ(refusal(offsets, otherModel),
              ModelOffsetTableError::modelMismatch("offsets.bin", std::to_string(model.size()) + " bytes"));
    EXPECT_EQ(refusal(offsets, model + " "),
              ModelOffsetTableError::modelMismatch("offsets.bin", std::to_string(model.size() + 1) + " bytes"));
    // A stored length that no signed 64-bit count can hold.
    EXPECT_EQ(refusal(patched(offsets, 12, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"), model),
              ModelOffsetTableError::modelMismatch("offsets.bin", std::to_string(model.size()) + " bytes"));
    EXPECT_FALSE(refusal(offsets, model));
    // A model without members is valid and has a valid table.
    EXPECT_FALSE(refusal(ModelFileBytes{}.offsets(), ModelFileBytes{}.model()));
}

TEST(ModelOffsetTable, FindsTheSpanOfAKey) {
    const std::string model = sample.model();
    const ModelOffsetTable table = tableOf(sample.offsets(), model);
    EXPECT_EQ(table.entryCount(), 3U);
    // Three records follow the header, so the keys start at byte 88.
    EXPECT_EQ(table.keyBlobStart(), 40U + 3 * 16);
    for (const auto& [key, value] : sample.members) {
        const std::optional<Span> span = table.span(key);
        ASSERT_TRUE(span) << key;
        EXPECT_EQ(model.substr(span->offset, span->length), value);
    }
    // Last in the sample, but first in sorted order.
    EXPECT_EQ(table.key(0), "latn_ab_2");
    // The misses lie before the first key, after the last one and one character away from a stored
    // one; "latn_" is a prefix shared by all three keys.
    for (const std::string missing : {"", "latn_", "latn_read_2", "latn_zz_1", "latn_ab_1"}) {
        EXPECT_EQ(table.span(missing), std::nullopt) << missing;
    }
    const ModelOffsetTable empty = tableOf(ModelFileBytes{}.offsets(), ModelFileBytes{}.model());
    EXPECT_EQ(empty.span("latn_read_1"), std::nullopt);
}

TEST(ModelOffsetTable, AKeyOutsideTheFileMatchesNothing) {
    const std::string model = sample.model();
    std::string offsets = sample.offsets();
    // The record of "latn_dog_1", the middle one, gets a key length past the end.
    offsets = patched(offsets, 40 + 16 + 4, "\xF0\xFF\xFF\xFF");
    const ModelOffsetTable table = tableOf(offsets, model);
    EXPECT_EQ(table.key(1), std::nullopt);
    EXPECT_EQ(table.span("latn_dog_1"), std::nullopt);
    // The record after the damaged one must still be found, so a lookup cannot give up at a key it
    // is unable to read.
    EXPECT_TRUE(table.span("latn_read_1"));
}

TEST(ModelOffsetTable, OpensItsFileByName) {
    const testing::TemporaryDirectory folder;
    const std::filesystem::path file = folder.path() / "dictionary-en-velk-gb-offsets.bin";
    const std::string model = sample.model();
    EXPECT_TRUE(testing::thrown<files::FileError>([&] { (void)ModelOffsetTable(file, bytesOf(model)); }));
    files::writeAtomically(file, "VKMO");
    // The error carries the file name without its folder, and the 4 bytes found against the 40
    // needed.
    EXPECT_EQ(testing::thrown<ModelOffsetTableError>([&] { (void)ModelOffsetTable(file, bytesOf(model)); }),
              ModelOffsetTableError::truncated("dictionary-en-velk-gb-offsets.bin", 40, 4));
}

}  // namespace
}  // namespace velk
