/*
 * Reads property lists from files and from bytes in memory, and compares the results with values
 * built in code. Comparison is strict about kinds, so the reading tests also prove that an
 * integer, a real and a boolean stay distinct. The remaining tests expect a PropertyListError for
 * a value read as the wrong kind, for malformed input and for a missing file.
 */
#include "Platform/Foundation/PropertyList.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace velk {
namespace {

const std::filesystem::path fixtures = std::filesystem::path(VELK_TEST_FIXTURES) / "PropertyList";

// Both fixture files are compared with this one value, so a change here needs the same change in
// the XML and the binary file.
PropertyListValue expectedAllKinds() {
    using Dictionary = PropertyListValue::Dictionary;
    using Array = PropertyListValue::Array;
    // The C++ type of each literal picks the kind: true is a boolean, 42 an integer, 0.25 a real.
    // Dates count seconds from the start of 2001 in UTC: 2020 begins 6939 days later, and 6939 *
    // 86400 = 599529600.
    return Dictionary{
        {"flag", true},
        {"off", false},
        {"count", 42},
        {"negative", -7},
        {"ratio", 0.25},
        {"name", "𐑝𐑧𐑤𐑒"},
        {"bytes", PropertyListValue::Data{std::byte{0x00}, std::byte{0x01}, std::byte{0xFE}, std::byte{0xFF}}},
        {"when", PropertyListValue::Date{599529600.0}},  // 2020-01-01T00:00:00Z
        {"list", Array{"a", 1, Array{true}}},
        {"nested", Dictionary{{"inner", Dictionary{{"deep", "yes"}}}, {"empty", Dictionary{}}}},
    };
}

TEST(PropertyList, ReadsEveryKindFromXMLAndBinaryFiles) {
    for (const char* name : {"all-kinds.xml.plist", "all-kinds.binary.plist"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readPropertyList(fixtures / name), expectedAllKinds());
    }
}

TEST(PropertyList, DeepEqualityComparesKindAndContents) {
    using Array = PropertyListValue::Array;
    using Dictionary = PropertyListValue::Dictionary;
    struct Case {
        const char* name;
        PropertyListValue left;
        PropertyListValue right;
        bool equal;
    };
    // The first cases would be equal under C++'s own conversions, where true == 1 and 1 == 1.0.
    // The nested ones differ only at the innermost level, so a comparison that stops early would
    // miss them.
    const Case cases[] = {
        {"true is not 1", true, 1, false},
        {"1 is not 1.0", 1, 1.0, false},
        {"a string is not its number", "1", 1, false},
        {"equal nested arrays", Array{"a", Array{1, 2}}, Array{"a", Array{1, 2}}, true},
        {"array order matters", Array{"a", "b"}, Array{"b", "a"}, false},
        {"a deep difference", Dictionary{{"k", Array{Dictionary{{"x", true}}}}},
         Dictionary{{"k", Array{Dictionary{{"x", false}}}}}, false},
        {"an extra member", Dictionary{{"a", 1}}, Dictionary{{"a", 1}, {"b", 2}}, false},
        {"empty array is not empty dictionary", Array{}, Dictionary{}, false},
        {"equal data", PropertyListValue::Data{std::byte{1}}, PropertyListValue::Data{std::byte{1}}, true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(testCase.left == testCase.right, testCase.equal);
        // Compared the other way round too: a check that only looks up the left side's members
        // would find {a} equal to {a, b} in one direction.
        EXPECT_EQ(testCase.right == testCase.left, testCase.equal);
    }
}

TEST(PropertyList, ReadingAsAnotherKindThrows) {
    const PropertyListValue text("true");
    EXPECT_EQ(text.asString(), "true");
    // Accessors do not convert: the text "true" is not parsed into a boolean, and the integer 3
    // below does not widen to a real.
    EXPECT_THROW((void)text.asBool(), PropertyListError);
    EXPECT_THROW((void)PropertyListValue(3).asReal(), PropertyListError);
    EXPECT_THROW((void)PropertyListValue(PropertyListValue::Array{}).asDictionary(), PropertyListError);
}

TEST(PropertyList, RefusesWhatIsNotAPropertyList) {
    std::string deep;
    // The tags balance, so this input is well formed and the 300 levels are what must get it
    // refused. A limit on depth keeps hostile nesting from exhausting the stack of a recursive
    // reader.
    for (int level = 0; level < 300; ++level) deep += "<array>";
    for (int level = 0; level < 300; ++level) deep += "</array>";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"plain text", "hello"},
        {"unclosed XML", "<plist version=\"1.0\"><dict><key>a</key><string>x</string>"},
        {"value without key", "<plist><dict><string>x</string></dict></plist>"},
        {"unknown element", "<plist><unknown/></plist>"},
        {"binary magic and garbage", "bplist00garbage"},
        {"nested too deeply", "<plist>" + deep + "</plist>"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_THROW((void)parsePropertyList(testCase.bytes), PropertyListError);
    }
}

TEST(PropertyList, AMissingFileIsAnErrorNamingIt) {
    const auto missing = fixtures / "no-such-file.plist";
    try {
        (void)readPropertyList(missing);
        // Reached only if nothing was thrown. FAIL() records the failure and returns from the
        // test.
        FAIL() << "a missing file was read";
    } catch (const PropertyListError& error) {
        // The message must contain the full path, so whoever reads the error can tell which file
        // was meant.
        EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace velk
