/*
 * Checks how geometry files become variants of rows, where a position is a character token, a
 * named key or a spacer. Decoding first reads each position and refuses a bad one at its exact
 * path, then checks rules that span positions or variants and reports those at "variants". Between
 * them, the variants must cover each keyboard size exactly once. The last tests build geometries
 * directly, without JSON, to check the row lookup and the exchange of touch rows between two
 * layouts.
 */
#include "Core/Definitions/LayoutGeometry.hpp"

#include "Platform/Foundation/Files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velk {
namespace {

using Kind = json::DecodingError::Kind;
using Position = LayoutGeometry::Position;

LayoutGeometry decode(const std::string& text) {
    const json::Value value = json::parse(text, {.allowComments = true});
    return LayoutGeometry::decode(json::Decoder(value));
}

// One variant laying out every size, with the given rows.
std::string allSizes(const std::string& rows) {
    // All sizes are covered here, so the coverage rule is met and a refusal must come from the
    // rows passed in.
    return R"({"variants": [{"sizes": ["compact", "mid-size", "full-size"], "rows": )" + rows + "}]}";
}

TEST(LayoutGeometry, DecodesTheFormOfTheBuiltInFiles) {
    const auto text =
        files::readFile(std::filesystem::path(VELK_TEST_FIXTURES) / "formats/sample-geometry.json", 1 << 20);
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(text);
    const LayoutGeometry geometry = decode(*text);
    ASSERT_EQ(geometry.variants.size(), 2U);

    const auto& touch = geometry.variants[0];
    EXPECT_EQ(touch.sizes, (std::vector{KeyboardSize::compact, KeyboardSize::midSize}));
    EXPECT_TRUE(touch.isMobile());
    // Only character tokens are listed, in row order; the spacers and named keys between them are
    // left out.
    EXPECT_EQ(touch.placedTokens(), (std::vector<std::string>{"q", "w", "e", "a", "s", "z", "x"}));
    // Fields missing from the JSON keep the defaults of the struct, so these comparisons also show
    // that nothing else was set.
    EXPECT_EQ(touch.rows[1][0], Position::spacer({.spacer = 0.5}));
    EXPECT_EQ(touch.rows[1][3], Position::spacer({.spacer = 0.5, .flex = true}));
    EXPECT_EQ(touch.rows[2][0], Position::named({.key = "shift", .width = 1.5, .when = "caps-lock-switches-script"}));
    EXPECT_EQ(touch.rows[3][0], Position::named({.key = "123", .width = 2, .switchTo = "numbers"}));
    EXPECT_EQ(touch.rows[3][3], Position::named({.key = "return", .width = 2, .returnsToPreviousLayer = true}));

    const auto& full = geometry.variants[1];
    // The two variants differ in this flag: the one for compact and mid-size is mobile, the one
    // for full size is not.
    EXPECT_FALSE(full.isMobile());
    EXPECT_EQ(full.rows[2][0],
              Position::named({.key = "capslock", .width = 1.75, .unless = "caps-lock-switches-script"}));
    EXPECT_EQ(full.rows[4][0], Position::named({.key = "space", .width = 6, .flex = true}));
}

// Row checks look inside one variant at a time, which is why a token may return in another
// variant. Only the coverage of the sizes is judged across variants, and neither the order of the
// variants nor that of their sizes matters for it.
TEST(LayoutGeometry, AcceptsWhatTheChecksLeaveFree) {
    const std::vector<std::string> accepted = {
        // a row of only named keys and spacers passes every row check
        allSizes(R"([["q", "w"], [{"key": "shift", "width": 1}, {"spacer": 2}], ["a"]])"),
        // the same token in two variants
        R"({"variants": [{"sizes": ["compact"], "rows": [["q"]]},
                         {"sizes": ["full-size", "mid-size"], "rows": [["q"]]}]})",
        // a variant need not place every token, nor any
        allSizes("[]"),
        // "flex" and the conditions may be null
        allSizes(R"([[{"spacer": 1, "flex": null, "when": null}]])"),
    };
    for (const auto& text : accepted) {
        EXPECT_NO_THROW((void)decode(text)) << text;
    }
}

TEST(LayoutGeometry, AnObjectWithAKeyIsANamedKey) {
    // The presence of "key" decides the kind of position, so the "spacer" beside it is ignored.
    // Without "key" an object is read as a spacer, which is why an object with only a "width" is
    // refused for its missing "spacer".
    const auto geometry = decode(allSizes(R"([[{"key": "space", "width": 3, "spacer": 9}]])"));
    EXPECT_EQ(geometry.variants[0].rows[0][0], Position::named({.key = "space", .width = 3}));
}

// One faulty geometry and the error it must raise.
struct Refusal {
    std::string name;
    std::string json;
    Kind kind;
    std::string path;     // the full path, the missing key included
    std::string message;  // empty: not compared (the decoder's own wording)
};

TEST(LayoutGeometry, RefusesFaultsAtTheirPaths) {
    // The coverage message lists the sizes of all variants together in size order, repeats
    // included. The messages about rows name a single variant's sizes in the order its file gives
    // them, as the last case shows.
    const std::string sizesMessage = "Every size must be laid out by exactly one variant, not ";
    const std::string all = R"(["compact", "mid-size", "full-size"])";
    // The order of checks shows where a case has two faults. A repeated "q" in a second row also
    // splits a keyboard row, but the repeat is reported; a bad "when" is reported before a bad
    // "unless". A variant without sizes is refused even if the others cover each size once, so
    // that message lists a complete set. Widths must be above zero, which rules out minus zero
    // too, and are printed as floating-point numbers: -2 appears as -2.0 and -1e20 as -1e+20.
    const std::vector<Refusal> cases = {
        {"no variants", "{}", Kind::keyNotFound, "variants", ""},
        {"variants not a list", R"({"variants": {}})", Kind::typeMismatch, "variants", ""},
        {"no sizes", R"({"variants": [{"rows": []}]})", Kind::keyNotFound, "variants[0].sizes", ""},
        {"no rows", R"({"variants": [{"sizes": ["compact"]}]})", Kind::keyNotFound, "variants[0].rows", ""},
        {"unknown size", R"({"variants": [{"sizes": ["compact", "huge"], "rows": []}]})", Kind::dataCorrupted,
         "variants[0].sizes[1]", "Cannot initialize KeyboardSize from invalid String value huge"},
        {"shifted letter", allSizes(R"([["q", "Q"]])"), Kind::dataCorrupted, "variants[0].rows[0][1]",
         "\"Q\" is not an unshifted US key"},
        {"shifted mark", allSizes(R"([["!"]])"), Kind::dataCorrupted, "variants[0].rows[0][0]",
         "\"!\" is not an unshifted US key"},
        {"named key as text", allSizes(R"([["shift"]])"), Kind::dataCorrupted, "variants[0].rows[0][0]",
         "\"shift\" is not an unshifted US key"},
        {"number position", allSizes("[[7]]"), Kind::typeMismatch, "variants[0].rows[0][0]", ""},
        {"null position", allSizes("[[null]]"), Kind::valueNotFound, "variants[0].rows[0][0]", ""},
        {"row not a list", allSizes(R"(["q"])"), Kind::typeMismatch, "variants[0].rows[0]", ""},
        {"named key without width", allSizes(R"([[{"key": "shift"}]])"), Kind::keyNotFound,
         "variants[0].rows[0][0].width", ""},
        {"spacer without width", allSizes(R"([[{"width": 2}]])"), Kind::keyNotFound, "variants[0].rows[0][0].spacer",
         ""},
        {"key name not text", allSizes(R"([[{"key": 5, "width": 1}]])"), Kind::typeMismatch,
         "variants[0].rows[0][0].key", ""},
        {"width as text", allSizes(R"([[{"key": "a", "width": "1"}]])"), Kind::typeMismatch,
         "variants[0].rows[0][0].width", ""},
        {"flex as text", allSizes(R"([[{"spacer": 1, "flex": "yes"}]])"), Kind::typeMismatch,
         "variants[0].rows[0][0].flex", ""},
        {"zero width", allSizes(R"([["q", {"key": "tab", "width": 0}]])"), Kind::dataCorrupted,
         "variants[0].rows[0][1].width", "A width must be positive, not 0.0"},
        {"negative whole width", allSizes(R"([[{"key": "tab", "width": -2}]])"), Kind::dataCorrupted,
         "variants[0].rows[0][0].width", "A width must be positive, not -2.0"},
        {"negative spacer", allSizes(R"([[{"spacer": -0.25}]])"), Kind::dataCorrupted, "variants[0].rows[0][0].spacer",
         "A width must be positive, not -0.25"},
        {"minus zero", allSizes(R"([[{"spacer": -0.0}]])"), Kind::dataCorrupted, "variants[0].rows[0][0].spacer",
         "A width must be positive, not -0.0"},
        {"negative width with trailing zeros", allSizes(R"([[{"spacer": -150}]])"), Kind::dataCorrupted,
         "variants[0].rows[0][0].spacer", "A width must be positive, not -150.0"},
        {"huge negative", allSizes(R"([[{"spacer": -1e20}]])"), Kind::dataCorrupted, "variants[0].rows[0][0].spacer",
         "A width must be positive, not -1e+20"},
        {"tiny negative", allSizes(R"([[{"spacer": -0.00001}]])"), Kind::dataCorrupted, "variants[0].rows[0][0].spacer",
         "A width must be positive, not -1e-05"},
        {"size condition", allSizes(R"([[{"key": "globe", "width": 1, "when": "ipad"}]])"), Kind::dataCorrupted,
         "variants[0].rows[0][0].when",
         R"(A position may depend on ["globe-required", "caps-lock-switches-script"] only, not ipad)"},
        {"when before unless", allSizes(R"([[{"spacer": 1, "unless": "compact", "when": "mid-size"}]])"),
         Kind::dataCorrupted, "variants[0].rows[0][0].when",
         R"(A position may depend on ["globe-required", "caps-lock-switches-script"] only, not mid-size)"},
        {"bad unless", allSizes(R"([[{"spacer": 1, "when": "globe-required", "unless": "Globe-Required"}]])"),
         Kind::dataCorrupted, "variants[0].rows[0][0].unless",
         R"(A position may depend on ["globe-required", "caps-lock-switches-script"] only, not Globe-Required)"},
        {"a size twice",
         R"({"variants": [{"sizes": ["compact"], "rows": []}, {"sizes": ["compact", "mid-size", "full-size"], "rows": []}]})",
         Kind::dataCorrupted, "variants", sizesMessage + R"(["compact", "compact", "mid-size", "full-size"])"},
        {"an empty variant besides a full one",
         R"({"variants": [{"sizes": ["full-size", "compact", "mid-size"], "rows": []}, {"sizes": [], "rows": []}]})",
         Kind::dataCorrupted, "variants", sizesMessage + all},
        {"a size missing", R"({"variants": [{"sizes": ["mid-size", "compact"], "rows": []}]})", Kind::dataCorrupted,
         "variants", sizesMessage + R"(["compact", "mid-size"])"},
        {"no variants at all", R"({"variants": []})", Kind::dataCorrupted, "variants", sizesMessage + "[]"},
        {"a token twice, examined first", allSizes(R"([["q", "w"], ["q"]])"), Kind::dataCorrupted, "variants",
         "A variant for " + all + " places a token twice"},
        {"a keyboard row split", allSizes(R"([["q", "w"], ["p"]])"), Kind::dataCorrupted, "variants",
         "A variant for " + all + " splits a keyboard row across rows"},
        {"a split found through a leading spacer", allSizes(R"([["a"], [{"spacer": 1}, "s"]])"), Kind::dataCorrupted,
         "variants", "A variant for " + all + " splits a keyboard row across rows"},
        {"keyboard rows mixed", allSizes(R"([["q", "w", "a"]])"), Kind::dataCorrupted, "variants",
         "A row of the variant for " + all + " mixes keyboard rows"},
        {"the variant's own size order",
         R"({"variants": [{"sizes": ["full-size"], "rows": []}, {"sizes": ["mid-size", "compact"], "rows": [["z", "1"]]}]})",
         Kind::dataCorrupted, "variants", R"(A row of the variant for ["mid-size", "compact"] mixes keyboard rows)"},
    };
    for (const auto& refusal : cases) {
        try {
            (void)decode(refusal.json);
            // A geometry that decodes is recorded as a failure without ending the loop, so one run
            // shows all the cases that fail.
            ADD_FAILURE() << refusal.name << ": decoded";
        } catch (const json::DecodingError& error) {
            EXPECT_EQ(error.kind, refusal.kind) << refusal.name << ": " << error.what();
            // Faults in a position carry its variant, row and index, while the rules on coverage,
            // repeats and rows give only "variants".
            EXPECT_EQ(json::describe(error.fullPath()), refusal.path) << refusal.name;
            if (!refusal.message.empty()) {
                EXPECT_EQ(error.debugDescription, refusal.message) << refusal.name;
            }
        }
    }
}

// Rows are counted from zero at the digit row, so "a" is in row 2. The lookup skips spacers and
// named keys and stops at the first character: "1" followed by "q" gives 0 without complaint,
// since mixing is refused during decoding, not here. A row without characters has no keyboard row.
TEST(LayoutGeometry, KeyboardRowIsTheUSRowOfTheFirstCharacter) {
    using Row = LayoutGeometry::Row;
    EXPECT_EQ(LayoutGeometry::keyboardRow(Row{Position::spacer({}), Position::character("a")}), 2);
    EXPECT_EQ(LayoutGeometry::keyboardRow(Row{Position::character("1"), Position::character("q")}), 0);
    EXPECT_EQ(LayoutGeometry::keyboardRow(Row{Position::named({.key = "space"})}), std::nullopt);
    EXPECT_EQ(LayoutGeometry::keyboardRow(Row{}), std::nullopt);
}

TEST(LayoutGeometry, WithMobileRowsTakesTheOthersTouchRowsAndKeepsItsFullSizeRows) {
    // Each variant gets a single token, so the letter in the result tells which layout the variant
    // came from.
    const auto variant = [](std::vector<KeyboardSize> sizes, const std::string& token) {
        return LayoutGeometry::Variant{std::move(sizes), {{Position::character(token)}}};
    };
    using enum KeyboardSize;
    const LayoutGeometry own{{variant({compact, midSize}, "q"), variant({fullSize}, "w")}};
    const LayoutGeometry other{{variant({fullSize}, "e"), variant({compact}, "r"), variant({midSize}, "t")}};
    const LayoutGeometry combined = own.withMobileRows(other);
    // The other layout's "r" and "t" replace "q", its full-size "e" is dropped, and the receiver's
    // "w" stays. The touch variants come first even though the other layout lists its full-size
    // variant at the front, and they remain two variants where the receiver had one.
    EXPECT_EQ(combined.variants,
              (std::vector{variant({compact}, "r"), variant({midSize}, "t"), variant({fullSize}, "w")}));
    // Taking its own touch rows leaves a layout unchanged, here because its touch variant already
    // stands before the full-size one.
    EXPECT_EQ(own.withMobileRows(own), own);
}

}  // namespace
}  // namespace velk
