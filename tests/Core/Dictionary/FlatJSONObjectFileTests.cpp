/*
 * Reads a model, a JSON object whose member values are themselves objects or arrays, in the two
 * ways FlatJSONObjectFile offers. Fetching one value by key goes through a ModelOffsetTable that
 * must belong to the same model, while walking the members scans the text and needs no table. The
 * walking tests share a chain of helpers: modelOf wraps a text without a table, walked collects
 * what the walk passes on, and walkRefusal keeps the error that ended it.
 */
#include "Core/Dictionary/FlatJSONObjectFile.hpp"

#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Json.hpp"
#include "fixtures/dictionary/DictionaryFileBytes.hpp"
#include "support/TemporaryDirectory.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velk {
namespace {

using testing::bytesOf;
using testing::ModelFileBytes;
using Members = std::vector<std::pair<std::string, std::string>>;

// With std::nullopt in place of the offset table the result can be walked, but asking it for a
// value by key throws missingOffsetTable.
FlatJSONObjectFile modelOf(const std::string& model) {
    return FlatJSONObjectFile(SharedBytes::copying(bytesOf(model)), std::nullopt);
}

Members walked(const std::string& model) {
    Members members;
    // The value arrives as a string_view and the model is a temporary that ends with this
    // statement, so the body copies the bytes before it returns.
    modelOf(model).forEachEntry(
        [&](const std::string& key, std::string_view value) { members.emplace_back(key, std::string(value)); });
    return members;
}

// Empty when the walk reaches the end without this error; the members collected before a refusal
// are lost with the exception.
std::optional<FlatJSONObjectFileError> walkRefusal(const std::string& model) {
    return testing::thrown<FlatJSONObjectFileError>([&] { (void)walked(model); });
}

TEST(FlatJSONObjectFile, GivesTheBytesOfAValueThroughItsOffsets) {
    const testing::TemporaryDirectory folder;
    const ModelFileBytes file = {{{"latn_dog_1", R"({"headword": "dog"})"}, {"latn_read_1", R"(["read"])"}}};
    files::writeAtomically(folder.path() / "model.json", file.model());
    files::writeAtomically(folder.path() / "offsets.bin", file.offsets());
    const FlatJSONObjectFile model(folder.path() / "model.json", folder.path() / "offsets.bin");
    EXPECT_EQ(model.valueData("latn_dog_1"), R"({"headword": "dog"})");
    EXPECT_EQ(model.valueData("latn_read_1"), R"(["read"])");
    // An unknown key is an ordinary empty result, not an error.
    EXPECT_EQ(model.valueData("latn_cat_1"), std::nullopt);

    // These are the offsets of a model without members, so opening them beside the two-member
    // model must fail in the constructor, before a value is asked for.
    files::writeAtomically(folder.path() / "offsets.bin", ModelFileBytes{}.offsets());
    EXPECT_EQ(testing::thrown<ModelOffsetTableError>(
                  [&] { (void)FlatJSONObjectFile(folder.path() / "model.json", folder.path() / "offsets.bin"); }),
              ModelOffsetTableError::modelMismatch("offsets.bin", std::to_string(file.model().size()) + " bytes"));
    EXPECT_TRUE(testing::thrown<files::FileError>(
        [&] { (void)FlatJSONObjectFile(folder.path() / "missing.json", folder.path() / "offsets.bin"); }));
}

TEST(FlatJSONObjectFile, RefusesAValueSpanPastTheModel) {
    const ModelFileBytes file = {{{"a", "[1]"}}};
    const std::string model = file.model();
    auto withSpan = [&](std::uint32_t offset, std::uint32_t length) {
        std::string offsets = file.offsets();
        std::string fields;
        testing::appendU32(fields, offset);
        testing::appendU32(fields, length);
        // The first record starts after the 40-byte header, and its value offset and length are
        // the 8 bytes from byte 8 of the record. Overwriting them in place leaves the key and the
        // header as they were, so the table still opens and only the lookup can refuse.
        offsets.replace(40 + 8, 8, fields);
        return FlatJSONObjectFile(
            SharedBytes::copying(bytesOf(model)),
            ModelOffsetTable(SharedBytes::copying(bytesOf(offsets)), "offsets.bin", bytesOf(model)));
    };
    const std::uint32_t length = static_cast<std::uint32_t>(model.size());
    EXPECT_EQ(withSpan(length - 3, 3).valueData("a"), model.substr(length - 3));  // ends exactly at the end
    EXPECT_EQ(testing::thrown<FlatJSONObjectFileError>([&] { (void)withSpan(length - 3, 4).valueData("a"); }),
              FlatJSONObjectFileError::spanOutOfBounds("a", length - 3, length + 1, length));
    // The end is the sum of both fields, 0x1FFFFFFFE, which needs more than 32 bits; a sum cut to
    // 32 bits would be reported as 0xFFFFFFFE.
    EXPECT_EQ(testing::thrown<FlatJSONObjectFileError>([&] { (void)withSpan(0xFFFFFFFF, 0xFFFFFFFF).valueData("a"); }),
              FlatJSONObjectFileError::spanOutOfBounds("a", 0xFFFFFFFF, 0x1FFFFFFFEULL, length));
    EXPECT_EQ(testing::thrown<FlatJSONObjectFileError>([&] { (void)modelOf(model).valueData("a"); }),
              FlatJSONObjectFileError::missingOffsetTable("a"));
}

TEST(FlatJSONObjectFile, WalksEveryMemberWithTheExactBytesOfItsValue) {
    const std::string braceInString = R"({"text": "a } and { ", "n": [1, {"x": "]"}]})";
    // In the last string the backslash is itself escaped, so the quote after it closes the string.
    // A scan that only looked at the character before the quote would run on past the end of the
    // array.
    const std::string quoteInArray = R"(["say \"hi\"", "[", {"k": "\\"}])";
    EXPECT_EQ(walked("{\"a\": " + braceInString + ",\n\"b\":\t" + quoteInArray + "}"),
              (Members{{"a", braceInString}, {"b", quoteInArray}}));
    EXPECT_EQ(walked("{}"), Members{});
    EXPECT_EQ(walked(" { } "), Members{});
    // Keys are decoded from their JSON escapes, while values are passed on as they stand in the
    // text.
    EXPECT_EQ(walked(R"({"caf\u00e9": {}, "a\"b": []})"), (Members{{"caf\u00E9", "{}"}, {"a\"b", "[]"}}));
    // A string at the top level that no colon follows is no key.
    EXPECT_EQ(walked(R"(["x", "y"])"), Members{});
}

TEST(FlatJSONObjectFile, RefusesAValueThatIsNoObjectOrArray) {
    EXPECT_EQ(walkRefusal(R"({"a": 1})"), FlatJSONObjectFileError::malformedValue("a"));
    EXPECT_EQ(walkRefusal(R"({"a": {}, "b": "text"})"), FlatJSONObjectFileError::malformedValue("b"));
    EXPECT_EQ(walkRefusal(R"({"a": null})"), FlatJSONObjectFileError::malformedValue("a"));
    EXPECT_EQ(walkRefusal(R"({"a":)"), FlatJSONObjectFileError::malformedValue("a"));
    EXPECT_EQ(walkRefusal(R"({"a": {"b": [1})"), FlatJSONObjectFileError::malformedValue("a"));
    // The key "b" is never closed, so the error names "a", the last key that was read whole. The
    // next case does the same when only the outer brace is absent.
    EXPECT_EQ(walkRefusal(R"({"a": {}, "b)"), FlatJSONObjectFileError::malformedValue("a"));
    EXPECT_EQ(walkRefusal(R"({"a": {})"), FlatJSONObjectFileError::malformedValue("a"));
    // A bad escape in a key fails while the key is decoded, so the error is the JSON decoder's and
    // not malformedValue.
    EXPECT_TRUE(testing::thrown<json::DecodingError>([&] { (void)walked(R"({"\x": {}})"); }));
}

TEST(FlatJSONObjectFile, AnErrorOfTheBodyEndsTheWalk) {
    int calls = 0;
    EXPECT_TRUE(testing::thrown<std::runtime_error>([&] {
        modelOf(R"({"a": {}, "b": {}})").forEachEntry([&](const std::string&, std::string_view) {
            ++calls;
            throw std::runtime_error("stop");
        });
    }));
    // The second member is never delivered, as the exception passes straight through forEachEntry.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace velk
