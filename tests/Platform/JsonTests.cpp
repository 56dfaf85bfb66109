/*
 * Covers the way of JSON text through parse into a Value, through Decoder into typed reads, and
 * back to text through encode. Parsing is checked against its options and its limits on depth and
 * size. Decoding errors are compared by kind and by coding path, the trail of keys and indexes
 * from the root to the faulty value. Steps expected to fail run inside decodingErrorOf, which
 * hands the thrown error back for comparison.
 */
#include "Platform/Foundation/Json.hpp"

#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace velk::json {
namespace {

using Kind = DecodingError::Kind;

// Runs the step and returns the decoding error it throws; fails the test when it throws none.
DecodingError decodingErrorOf(const std::function<void()>& step) {
    if (auto error = testing::thrown<DecodingError>(step)) return *error;
    ADD_FAILURE() << "no DecodingError was thrown";
    // This placeholder has a kind that many tests expect, so it is the failure recorded above, not
    // the comparison of kinds, that fails the test.
    return DecodingError(Kind::dataCorrupted, {}, "none");
}

// Builds nothing but nesting: nested(2, '[', ']') gives "[[]]".
std::string nested(std::size_t depth, char open, char close) {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(Json, ParsesCommentsOnlyWhenAllowed) {
    struct Case {
        std::string text;
        Value expected;
    };
    const std::vector<Case> cases = {
        {"{\"a\": 1 // the first\n}", {{"a", 1}}},
        {"/* head */ [1, /* between */ 2]", {1, 2}},
        {"[1] // to the end without a line feed", {1}},
        {"/**/[/* * / */3]", {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse(c.text, {.allowComments = true}), c.expected);
        EXPECT_EQ(decodingErrorOf([&] { (void)parse(c.text); }).kind, Kind::dataCorrupted);
    }
    // Comment marks inside a string are text.
    EXPECT_EQ(parse(R"({"url": "https://x.org/*a*/"})", {.allowComments = true})["url"], "https://x.org/*a*/");
    // Allowing comments does not excuse one that is never closed, even after a complete value.
    EXPECT_EQ(decodingErrorOf([] { (void)parse("[1] /* open", {.allowComments = true}); }).kind, Kind::dataCorrupted);
}

TEST(Json, RefusesMalformedTextAsDataCorrupted) {
    // The less obvious ones: "[1] [2]" has a second value after the first, the bytes C0 AF are an
    // overlong form of "/" that UTF-8 forbids, and 1e999999 is too large for a double.
    const std::vector<std::string> cases = {
        "", "{", "[1,]", "{\"a\" 1}", "nul", "[1] [2]", "{'a': 1}", "\"\xC0\xAF\"", "[1e999999]",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const DecodingError error = decodingErrorOf([&] { (void)parse(text); });
        EXPECT_EQ(error.kind, Kind::dataCorrupted);
        // The text fails before there is a value to walk, so no path can be given.
        EXPECT_TRUE(error.codingPath.empty());
        EXPECT_TRUE(error.debugDescription.starts_with("The given data was not valid JSON")) << error.debugDescription;
    }
}

TEST(Json, LimitsNestingDepth) {
    // With default options 64 levels are the deepest allowed and 65 are refused.
    EXPECT_NO_THROW((void)parse(nested(64, '[', ']')));
    EXPECT_EQ(decodingErrorOf([] { (void)parse(nested(65, '[', ']')); }).kind, Kind::dataCorrupted);
    // Objects and arrays count alike: two objects and one array make 3 levels, and the extra array
    // on the next line makes 4.
    EXPECT_NO_THROW((void)parse(R"({"a":{"b":[]}})", {.maxDepth = 3}));
    EXPECT_THROW((void)parse(R"({"a":{"b":[[]]}})", {.maxDepth = 3}), DecodingError);
    // Far deeper than any recursive walk of the value would survive: refused, not a crash.
    const DecodingError deep = decodingErrorOf([] { (void)parse(nested(1'000'000, '[', ']')); });
    EXPECT_NE(deep.debugDescription.find("nests deeper than 64"), std::string::npos) << deep.debugDescription;
    std::string objects;
    for (int i = 0; i < 200'000; ++i) {
        objects += "{\"a\":";
    }
    // Repeats the deep case with objects, so the limit cannot rest on counting square brackets
    // alone.
    EXPECT_THROW((void)parse(objects + "1" + std::string(200'000, '}')), DecodingError);
}

TEST(Json, LimitsSize) {
    // One bracket, 98 spaces and one bracket make exactly 100 bytes. The limit is inclusive and
    // counts blanks, so one trailing space is already too much.
    const std::string text = "[" + std::string(98, ' ') + "]";
    EXPECT_NO_THROW((void)parse(text, {.maxBytes = 100}));
    EXPECT_EQ(decodingErrorOf([&] { (void)parse(text + " ", {.maxBytes = 100}); }).kind, Kind::dataCorrupted);
}

TEST(Json, DescribesCodingPaths) {
    // A key with an index is described by the number in brackets, not by its text. A dot goes
    // before a name only when something precedes it.
    const CodingKey index0{"Index 0", 0};
    EXPECT_EQ(describe({}), "");
    EXPECT_EQ(describe({{"overrides"}, index0, {"sizes"}}), "overrides[0].sizes");
    EXPECT_EQ(describe({{"Index 2", 2}}), "[2]");
    EXPECT_EQ(describe({{"Index 2", 2}, {"a"}, {"b"}}), "[2].a.b");
}

TEST(Json, DecodingErrorsCarryTheirKindAndPath) {
    const Value root = parse(R"({
        "rows": [{"keys": ["a", 5, null]}, {"keys": {"x": 1}}],
        "count": 2.5, "whole": 2.0, "big": 18446744073709551615, "flag": true, "name": null
    })");
    const Decoder d(root);
    struct Case {
        const char* label;
        std::function<void()> step;
        Kind kind;
        std::string path;
    };
    // Null gives valueNotFound whatever type was asked for, while another wrong type gives
    // typeMismatch. 2.0 is no integer because it was written as a fraction. 18446744073709551615
    // is a whole number but exceeds the int64 maximum of 9223372036854775807, so it counts as
    // corrupted data. An index past the end is reported at the array, "rows", not at "rows[2]".
    const std::vector<Case> cases = {
        {"number as string", [&] { (void)d.at("rows").at(0).at("keys").at(1).string(); }, Kind::typeMismatch,
         "rows[0].keys[1]"},
        {"string as integer", [&] { (void)d.at("rows").at(0).at("keys").at(0).integer(); }, Kind::typeMismatch,
         "rows[0].keys[0]"},
        {"null element", [&] { (void)d.at("rows").at(0).at("keys").at(2).string(); }, Kind::valueNotFound,
         "rows[0].keys[2]"},
        {"null member", [&] { (void)d.at("name").string(); }, Kind::valueNotFound, "name"},
        {"null as object", [&] { (void)d.at("name").members(); }, Kind::valueNotFound, "name"},
        {"number as optional string", [&] { (void)d.stringIfPresent("count"); }, Kind::typeMismatch, "count"},
        {"object as array", [&] { (void)d.at("rows").at(1).at("keys").elements(); }, Kind::typeMismatch,
         "rows[1].keys"},
        {"array as object", [&] { (void)d.at("rows").members(); }, Kind::typeMismatch, "rows"},
        {"bool as object", [&] { (void)d.at("flag").contains("x"); }, Kind::typeMismatch, "flag"},
        {"root as array", [&] { (void)d.at(0); }, Kind::typeMismatch, ""},
        {"past the end", [&] { (void)d.at("rows").at(2); }, Kind::valueNotFound, "rows"},
        {"fraction as integer", [&] { (void)d.at("count").integer(); }, Kind::typeMismatch, "count"},
        {"whole double as integer", [&] { (void)d.at("whole").integer(); }, Kind::typeMismatch, "whole"},
        {"beyond int64", [&] { (void)d.at("big").integer(); }, Kind::dataCorrupted, "big"},
        {"number as bool", [&] { (void)d.at("count").boolean(); }, Kind::typeMismatch, "count"},
        {"string as number", [&] { (void)d.at("rows").at(0).at("keys").at(0).number(); }, Kind::typeMismatch,
         "rows[0].keys[0]"},
        {"own fault", [&] { d.at("rows").at(1).dataCorrupted("two rows"); }, Kind::dataCorrupted, "rows[1]"},
        {"own mismatch", [&] { d.at("flag").typeMismatch("not a flag"); }, Kind::typeMismatch, "flag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const DecodingError error = decodingErrorOf(c.step);
        EXPECT_EQ(error.kind, c.kind);
        EXPECT_EQ(describe(error.codingPath), c.path);
        // The separate key is left unset for these kinds; the next test shows it filled for
        // keyNotFound.
        EXPECT_EQ(error.key, std::nullopt);
        EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
    }
    EXPECT_EQ(decodingErrorOf([&] { d.at("rows").at(1).dataCorrupted("two rows"); }).debugDescription, "two rows");
}

TEST(Json, AMissingKeyIsReportedBesideThePathOfItsObject) {
    const Value root = parse(R"({"rows": [{"keys": []}]})");
    const DecodingError error = decodingErrorOf([&] { (void)Decoder(root).at("rows").at(0).at("size"); });
    EXPECT_EQ(error.kind, Kind::keyNotFound);
    // The path stops at the object that lacks the key, since nothing exists beyond it. The key
    // travels separately, and fullPath joins both.
    EXPECT_EQ(describe(error.codingPath), "rows[0]");
    EXPECT_EQ(error.key, (CodingKey{"size", std::nullopt}));
    EXPECT_EQ(describe(error.fullPath()), "rows[0].size");
}

TEST(Json, DecodesValuesAndOptionalMembers) {
    const Value root = parse(R"({"b": [1, -2], "a": "𐑖", "C": null, "n": 7, "x": 0.5, "t": false})");
    const Decoder d(root);
    EXPECT_EQ(d.at("a").string(), "𐑖");
    EXPECT_EQ(d.at("b").at(1).integer(), -2);
    EXPECT_EQ(d.at("n").integer(), 7);
    EXPECT_EQ(d.at("n").number(), 7.0);
    EXPECT_EQ(d.at("x").number(), 0.5);
    EXPECT_FALSE(d.at("t").boolean());
    EXPECT_TRUE(d.at("C").isNull());
    // A null member counts as contained, yet ifPresent treats it like a missing one. Keys are
    // compared with their letter case, so "c" is not found.
    EXPECT_TRUE(d.contains("C"));
    EXPECT_FALSE(d.contains("c"));
    EXPECT_EQ(d.ifPresent("C"), std::nullopt);
    EXPECT_EQ(d.ifPresent("missing"), std::nullopt);
    ASSERT_TRUE(d.ifPresent("n"));
    EXPECT_EQ(describe(d.ifPresent("n")->codingPath()), "n");
    EXPECT_EQ(d.stringIfPresent("a"), "𐑖");
    EXPECT_EQ(d.stringIfPresent("C"), std::nullopt);
    EXPECT_EQ(d.stringIfPresent("missing"), std::nullopt);

    std::vector<std::string> keys;
    for (const auto& [key, member] : d.members()) {
        keys.push_back(key);
        EXPECT_EQ(describe(member.codingPath()), key);
    }
    // Members come in byte order and not in the order of the text, so the capital C precedes the
    // small letters.
    EXPECT_EQ(keys, (std::vector<std::string>{"C", "a", "b", "n", "t", "x"}));

    const std::vector<Decoder> elements = d.at("b").elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(describe(elements[1].codingPath()), "b[1]");
    // Array elements have no name, so their key gets a text made from the index, next to the index
    // itself.
    EXPECT_EQ(elements[1].codingPath().back(), (CodingKey{"Index 1", 1}));
}

TEST(Json, EncodesWithTheChosenOptions) {
    Value value;
    value["z"] = {1, 2.5, 3.0, "a/b"};
    value["a"] = Value::object();
    value["m"] = Value::array();
    value["s"] = "𐑖\t\"";
    // Keys are sorted whatever the order of insertion, and 3.0 loses its fraction and is written
    // as 3. Letters outside ASCII stay as they are, while tab and quote are escaped.
    EXPECT_EQ(encode(value), R"({"a":{},"m":[],"s":"𐑖\t\"","z":[1,2.5,3,"a/b"]})");
    EXPECT_EQ(encode(value, {.withoutEscapingSlashes = false}), R"({"a":{},"m":[],"s":"𐑖\t\"","z":[1,2.5,3,"a\/b"]})");
    // Pretty printing indents by two spaces, puts a space on both sides of the colon and keeps
    // empty containers on one line.
    EXPECT_EQ(encode(value, {.prettyPrinted = true}),
              "{\n"
              "  \"a\" : {},\n"
              "  \"m\" : [],\n"
              "  \"s\" : \"𐑖\\t\\\"\",\n"
              "  \"z\" : [\n"
              "    1,\n"
              "    2.5,\n"
              "    3,\n"
              "    \"a/b\"\n"
              "  ]\n"
              "}");
    EXPECT_EQ(encode(Value(nullptr)), "null");
    EXPECT_EQ(encode(Value(-0.125)), "-0.125");
    // Escaped slashes and added blanks are only a matter of form: parsing gives back the plain
    // "a/b".
    const Value roundTrip = parse(encode(value, {.prettyPrinted = true, .withoutEscapingSlashes = false}));
    EXPECT_EQ(roundTrip["z"][3], "a/b");
    EXPECT_EQ(roundTrip["s"], value["s"]);
}

TEST(Json, RefusesValuesWithoutAJSONForm) {
    EXPECT_THROW((void)encode(Value(std::nan(""))), EncodingError);
    // The infinity sits inside an object, so the check has to reach nested values and not just the
    // outermost one.
    EXPECT_THROW((void)encode(Value({{"k", INFINITY}})), EncodingError);
    EXPECT_THROW((void)encode(Value("bad \xC0 text")), EncodingError);
    Value badKey;
    // FF never occurs in UTF-8. Keys are held to the same rule as string values.
    badKey["\xFF"] = 1;
    EXPECT_THROW((void)encode(badKey), EncodingError);
}

}  // namespace
}  // namespace velk::json
