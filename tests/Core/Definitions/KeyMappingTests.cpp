/*
 * Checks the path from a key mapping's JSON to the faces a key shows at a given keyboard size.
 * Most tests hand a few members to the local decode(), which expands placeholders, wraps the
 * members in an object with a geometry, parses it and runs KeyMapping::decode; the sample fixture
 * covers a whole file. Faults come in two families: json::DecodingError for a wrong shape, with a
 * path, and LayoutMappingError for well-shaped content that breaks a rule. Decoding stops at the
 * first fault, so the order of reading and checking is part of what the tables fix.
 */
#include "Core/Definitions/KeyMapping.hpp"

#include "Core/Definitions/LayoutMappingError.hpp"
#include "Platform/Foundation/Files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk {
namespace {

using E = LayoutMappingError;
using Kind = json::DecodingError::Kind;
using enum KeyboardSize;

// Placeholders for the texts that raw strings cannot spell.
std::string expand(std::string text) {
    // The closing bracket is part of each name, so "<a>" cannot match inside "<ar>" and the order
    // of this list does not matter.
    const std::pair<std::string, std::string> names[] = {
        {"<m>", "\u205E"},     {"<p>", "\U00010450"},  {"<t>", "\U00010451"},
        {"<k>", "\U00010452"}, {"<b>", "\U0001045A"},  {"<a>", "\U00010469"},
        {"<r>", "\U0001046E"}, {"<ar>", "\U0001047C"}, {"<e>", "e\u0301"},
    };
    for (const auto& [name, value] : names) {
        // The search resumes after the inserted value, not after the name's length, because the
        // two can differ: "<p>" has three bytes and its letter four in UTF-8. Replaced text is
        // thus not scanned again for the same name.
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
            text.replace(at, name.size(), value);
        }
    }
    return text;
}

// The members follow a comma, so they must hold at least one member and must not start with a
// comma. Nearly all callers have to include "keys", which is required; the geometry is supplied
// here.
KeyMapping decode(const std::string& members) {
    const json::Value value = json::parse(expand(R"({"geometry": "sample", )" + members + "}"));
    return KeyMapping::decode(json::Decoder(value));
}

KeyMapping sample() {
    const auto text =
        files::readFile(std::filesystem::path(VELK_TEST_FIXTURES) / "formats/sample-mapping.json", 1 << 20);
    if (!text) {
        // The fatal GoogleTest macros return without a value and cannot be used in a function that
        // returns one. This records the failure and goes on, so the calling test then also fails
        // against an empty mapping.
        ADD_FAILURE() << "the sample mapping is missing";
        return {};
    }
    // Comments are allowed for the fixture only; the inline texts in this file are parsed as plain
    // JSON.
    const json::Value value = json::parse(*text, {.allowComments = true});
    return KeyMapping::decode(json::Decoder(value));
}

TEST(KeyMapping, DecodesTheFormOfTheBuiltInFiles) {
    const KeyMapping mapping = sample();
    EXPECT_EQ(mapping.geometry, "sample");
    EXPECT_EQ(mapping.dictionary, "shavian-gb");
    EXPECT_EQ(mapping.customizable.keys.at("E"), "\u205E");
    EXPECT_EQ(mapping.customizable.option.at("s"), "ss");
    // Fatal on purpose, since the next check indexes the second override.
    ASSERT_EQ(mapping.customizable.overrides.size(), 2U);
    EXPECT_EQ(mapping.customizable.overrides[1].sizes, (std::vector{compact, midSize}));
    // A ligature is keyed by the glyph it forms and holds a list of letter pairs, so one glyph may
    // be formed by more than one pair.
    EXPECT_EQ(mapping.customizable.ligatures,
              (CustomizableMapping::Ligatures{{"\U0001047C", {{"\U00010469", "\U0001046E"}}}}));
    EXPECT_EQ(mapping.accents.at("`").at("e"), "è");
    EXPECT_EQ(mapping.capital, (std::map<std::string, std::string>{{"q", "P"}}));
    EXPECT_EQ(mapping.returnsToPreviousLayer, std::set<std::string>{"z"});  // repeats are harmless
    ASSERT_TRUE(mapping.alternatives);
    // The letter itself comes first among its own alternates.
    EXPECT_EQ(mapping.alternatives->alternates("\U00010469"), (std::vector<std::string>{"\U00010469", "\U00010473"}));
}

TEST(KeyMapping, AbsentKeysTakeTheirDefaults) {
    // An explicit null counts as absent for the optional members. That does not hold for "keys",
    // where null is refused as a missing value.
    const KeyMapping mapping = decode(R"("keys": {}, "dictionary": null, "capital": null)");
    EXPECT_EQ(mapping.dictionary, std::nullopt);
    EXPECT_TRUE(mapping.customizable.keys.empty());
    EXPECT_TRUE(mapping.customizable.slide.empty());
    EXPECT_TRUE(mapping.customizable.overrides.empty());
    // Absent ligatures stay nullopt instead of becoming an empty map, unlike the slide faces,
    // overrides and accents around them.
    EXPECT_EQ(mapping.customizable.ligatures, std::nullopt);
    EXPECT_TRUE(mapping.accents.empty());
    EXPECT_EQ(mapping.capital, std::nullopt);
    EXPECT_TRUE(mapping.returnsToPreviousLayer.empty());
    EXPECT_EQ(mapping.alternatives, std::nullopt);
    EXPECT_EQ(mapping.faces("q", fullSize), std::nullopt);  // an empty "keys" resolves no key
}

TEST(KeyMapping, AcceptsEveryFormOfOneBinding) {
    // These sit at the edge of the rules refused in the next test. The accents entry shows what an
    // accent key needs: an unshifted token, an option face on that token, and single characters on
    // both sides, where an e with a combining accent counts as one. The last entry shows that a
    // token may be listed as returning to the previous layer without having a face in "keys".
    const std::vector<std::string> accepted = {
        R"("keys": {"q": "<m>"})",     // a lone suppressor
        R"("keys": {"q": "<m><p>"})",  // a suppressor before a letter
        R"("keys": {"Q": "<p>"})",     // shifted tokens carry shift faces
        R"("keys": {"q": "<e>"})",     // one character of two scalars
        R"("keys": {"q": "a"}, "slide": {"q": "<m>"}, "capital": {"q": "<m>A"})",
        R"("keys": {}, "option": {"Q": "<p><t><k>"})",  // an option face may be several characters
        R"("keys": {}, "overrides": [{"sizes": ["compact"]}])",
        R"("keys": {}, "ligatures": {})",
        R"("keys": {}, "option": {"q": "`"}, "accents": {"q": {"<e>": "é"}})",
        R"("keys": {}, "returnsToPreviousLayer": ["q", "q", "/"])",
    };
    for (const auto& members : accepted) {
        EXPECT_NO_THROW((void)decode(members)) << expand(members);
    }
}

// Several cases hold two faults and so fix which one is reported. Ligatures are checked before
// keys, keys before slide faces, option faces before overrides, and accents before capitals.
// Reordering these checks in the decoder changes the error a layout author sees, even when the
// same layouts are refused.
TEST(KeyMapping, RefusesFacesWithTheFirstFaultInTheDecodingOrder) {
    struct Case {
        std::string name;
        std::string members;
        E expected;
    };
    // Within one table the sorted order decides, not the order in the text: of "w", "e" and "q"
    // the face of "e" is reported, although "w" is written first and is faulty too. Accent keys
    // and values are sorted as one list, so "a", "a", "ab", "bb" reports "ab". For the canonically
    // equal pairs, <k> is U+10452 and sorts before <ar>, U+1047C, so the precomposed pair is met
    // first and the decomposed one is reported as the repeat.
    const std::vector<Case> cases = {
        {"empty face", R"("keys": {"q": ""})", E::notOneKeyBinding("")},
        {"two letters", R"("keys": {"q": "<p><t>"})", E::notOneKeyBinding(expand("<p><t>"))},
        {"trailing suppressor", R"("keys": {"q": "<p><m>"})", E::notOneKeyBinding(expand("<p><m>"))},
        {"two suppressors", R"("keys": {"q": "<m><m><p>"})", E::notOneKeyBinding(expand("<m><m><p>"))},
        {"suppressor kept in the value", R"("keys": {"q": "<m><p><t>"})", E::notOneKeyBinding(expand("<m><p><t>"))},
        {"named key as token", R"("keys": {"shift": "a"})", E::notABindableKey("shift")},
        {"first token in order", R"("keys": {"w": "", "e": "ab", "q": "a"})", E::notOneKeyBinding("ab")},
        {"unknown token before face", R"("keys": {"a": "", "Z!": "x"})", E::notABindableKey("Z!")},
        {"slide on a shifted token", R"("keys": {"Q": "a"}, "slide": {"Q": "a"})", E::notABindableKey("Q")},
        {"empty slide face", R"("keys": {}, "slide": {"q": ""})", E::notOneKeyBinding("")},
        {"option on no key", R"("keys": {}, "option": {"tab": "x"})", E::notABindableKey("tab")},
        {"empty option face", R"("keys": {}, "option": {"q": ""})", E::emptyOptionFace("q")},
        {"suppressor in option face", R"("keys": {}, "option": {"q": "a<m>b"})",
         E::ligatureSuppressorInOptionFace(expand("a<m>b"))},
        {"override without sizes", R"("keys": {}, "overrides": [{"sizes": [], "keys": {}}])",
         E::overrideNamesNoSizes()},
        {"override keys", R"("keys": {}, "overrides": [{"sizes": ["compact"], "keys": {"Q": "ab"}}])",
         E::notOneKeyBinding("ab")},
        {"override slide on a shifted token",
         R"("keys": {}, "overrides": [{"sizes": ["compact"], "slide": {"Q": "a"}}])", E::notABindableKey("Q")},
        {"overrides in list order",
         R"("keys": {}, "overrides": [{"sizes": ["compact"], "keys": {"q": ""}}, {"sizes": []}])",
         E::notOneKeyBinding("")},
        {"ligature glyph of two characters, before its pairs", R"("keys": {}, "ligatures": {"<p><t>": [["x"]]})",
         E::notOneCharacter(expand("<p><t>"))},
        {"pair of three", R"("keys": {}, "ligatures": {"<ar>": [["<a>", "<r>", "<p>"]]})",
         E::notAPair({expand("<a>"), expand("<r>"), expand("<p>")})},
        {"pair of one", R"("keys": {}, "ligatures": {"<ar>": [["<a>"]]})", E::notAPair({expand("<a>")})},
        {"first letter before second", R"("keys": {}, "ligatures": {"<ar>": [["ab", "cd"]]})",
         E::notOneCharacter("ab")},
        {"second letter", R"("keys": {}, "ligatures": {"<ar>": [["<a>", "<r><r>"]]})",
         E::notOneCharacter(expand("<r><r>"))},
        {"one pair forms two ligatures",
         R"("keys": {}, "ligatures": {"<ar>": [["<a>", "<r>"]], "<k>": [["<a>", "<r>"]]})",
         E::pairFormsTwice({expand("<a>"), expand("<r>")})},
        {"a repeated pair within one ligature",
         R"("keys": {}, "ligatures": {"<ar>": [["<a>", "<r>"], ["<a>", "<r>"]]})",
         E::pairFormsTwice({expand("<a>"), expand("<r>")})},
        {"canonically equal pairs", R"("keys": {}, "ligatures": {"<ar>": [["<e>", "<r>"]], "<k>": [["é", "<r>"]]})",
         E::pairFormsTwice({"e\u0301", expand("<r>")})},  // the later one, as it stood
        {"well-formed checks of all ligatures before repeats",
         R"("keys": {}, "ligatures": {"<ar>": [["<a>", "<r>"]], "<k>": [["<a>", "<r>"]], "<t>": [["x"]]})",
         E::notAPair({"x"})},
        {"ligatures before keys", R"("keys": {"q": ""}, "ligatures": {"<ar>": [["x"]]})", E::notAPair({"x"})},
        {"keys before slide", R"("keys": {"q": ""}, "slide": {"Q": "a"})", E::notOneKeyBinding("")},
        {"option before overrides", R"("keys": {}, "option": {"q": ""}, "overrides": [{"sizes": []}])",
         E::emptyOptionFace("q")},
        {"accent on a shifted token", R"("keys": {}, "option": {"Q": "`"}, "accents": {"Q": {"a": "à"}})",
         E::notABindableKey("Q")},
        {"accent without option face", R"("keys": {}, "accents": {"q": {"a": "à"}})", E::emptyOptionFace("q")},
        {"accented text of two characters, first in order",
         R"("keys": {}, "option": {"q": "`"}, "accents": {"q": {"b": "xy", "a": "à", "z": "zz"}})",
         E::notOneCharacter("xy")},
        {"accent keys and values sorted together",
         R"("keys": {}, "option": {"q": "`"}, "accents": {"q": {"bb": "a", "a": "ab"}})", E::notOneCharacter("ab")},
        {"accents before capitals", R"("keys": {}, "accents": {"w": {"a": "à"}}, "capital": {"Q": "A"})",
         E::emptyOptionFace("w")},
        {"capital on a shifted token", R"("keys": {}, "capital": {"Q": "A"})", E::notABindableKey("Q")},
        {"capital of two letters", R"("keys": {}, "capital": {"q": "AB"})", E::notOneKeyBinding("AB")},
        {"returns with a named key", R"("keys": {}, "returnsToPreviousLayer": ["shift", "a"])",
         E::notABindableKey("shift")},
        {"returns, first unknown in order", R"("keys": {}, "returnsToPreviousLayer": ["a", "Q", "B"])",
         E::notABindableKey("B")},
    };
    for (const auto& [name, members, expected] : cases) {
        try {
            (void)decode(members);
            // Reaching this line means that a faulty mapping was accepted.
            ADD_FAILURE() << name << ": decoded";
        } catch (const LayoutMappingError& error) {
            // The whole error is compared, payload included, so the right kind of refusal with the
            // wrong text still fails.
            EXPECT_EQ(error, expected) << name << ": " << error.what() << " instead of " << expected.what();
        } catch (const std::exception& error) {
            // A structural or parse error lands here, so a slip in a case's JSON cannot pass for
            // the refusal under test, and the loop still runs the remaining cases.
            ADD_FAILURE() << name << ": " << error.what();
        }
    }
}

// The cases spell out the whole object because some of them leave out or damage "geometry" or
// "keys", which the helper would supply or expect. A path joins names with dots and puts list
// positions in brackets, as in "overrides[0].sizes[1]".
TEST(KeyMapping, StructuralFaultsComeFromTheDecoderAtTheirPaths) {
    struct Case {
        std::string name;
        std::string json;  // the whole object
        Kind kind;
        std::string path;
    };
    // An override is read completely before its content is judged: the case with an empty "sizes"
    // and a numeric slide face reports the face, not the missing sizes. Likewise the empty face of
    // "q" is passed over while "overrides" has the wrong type, and the shifted accent token "Q"
    // while "alternatives" holds an empty text.
    const std::vector<Case> cases = {
        {"no geometry", R"({"keys": {}})", Kind::keyNotFound, "geometry"},
        {"geometry not text", R"({"geometry": 1, "keys": {}})", Kind::typeMismatch, "geometry"},
        {"no keys", R"({"geometry": "g"})", Kind::keyNotFound, "keys"},
        {"null keys", R"({"geometry": "g", "keys": null})", Kind::valueNotFound, "keys"},
        {"keys a list", R"({"geometry": "g", "keys": []})", Kind::typeMismatch, "keys"},
        {"a face of the wrong type", R"({"geometry": "g", "keys": {"a": 5}})", Kind::typeMismatch, "keys.a"},
        {"a null face", R"({"geometry": "g", "keys": {"a": null}})", Kind::valueNotFound, "keys.a"},
        {"override without sizes", R"({"geometry": "g", "keys": {}, "overrides": [{"keys": {}}]})", Kind::keyNotFound,
         "overrides[0].sizes"},
        {"unknown size", R"({"geometry": "g", "keys": {}, "overrides": [{"sizes": ["compact", "tiny"]}]})",
         Kind::dataCorrupted, "overrides[0].sizes[1]"},
        {"override slide face", R"({"geometry": "g", "keys": {}, "overrides": [{"sizes": [], "slide": {"q": 1}}]})",
         Kind::typeMismatch, "overrides[0].slide.q"},
        {"ligature pair not a list", R"({"geometry": "g", "keys": {}, "ligatures": {"x": ["ab"]}})", Kind::typeMismatch,
         "ligatures.x[0]"},
        {"accent not a string", R"({"geometry": "g", "keys": {}, "accents": {"q": {"a": 1}}})", Kind::typeMismatch,
         "accents.q.a"},
        {"returns not a list", R"({"geometry": "g", "keys": {}, "returnsToPreviousLayer": "q"})", Kind::typeMismatch,
         "returnsToPreviousLayer"},
        // Reading precedes the checks it is ordered before.
        {"read before the binding check", R"({"geometry": "g", "keys": {"q": ""}, "overrides": {}})",
         Kind::typeMismatch, "overrides"},
        {"empty alternates list", R"({"geometry": "g", "keys": {}, "alternatives": {"a": []}})", Kind::dataCorrupted,
         "alternatives"},
        {"alternates before the accent check",
         R"({"geometry": "g", "keys": {}, "accents": {"Q": {}}, "alternatives": {"a": [""]}})", Kind::dataCorrupted,
         "alternatives"},
    };
    for (const auto& [name, text, kind, path] : cases) {
        const json::Value value = json::parse(text);
        try {
            (void)KeyMapping::decode(json::Decoder(value));
            ADD_FAILURE() << name << ": decoded";
        } catch (const json::DecodingError& error) {
            EXPECT_EQ(error.kind, kind) << name << ": " << error.what();
            // The full path is compared, which for a missing key ends in that key; "geometry" is
            // reported even though the object has no such member.
            EXPECT_EQ(json::describe(error.fullPath()), path) << name;
        } catch (const std::exception& error) {
            ADD_FAILURE() << name << ": " << error.what();
        }
    }
    // A check that comes before a structural fault in the order is reported first.
    const json::Value value = json::parse(R"({"geometry": "g", "keys": {"q": ""}, "accents": []})");
    // The empty face of "q" wins over the malformed "accents", while above a malformed "overrides"
    // won over the same face. The check of the bindings therefore runs after the overrides are
    // read and before the accents are.
    EXPECT_THROW((void)KeyMapping::decode(json::Decoder(value)), LayoutMappingError);
}

// A key's faces are gathered from several tables: tap from the token itself, shift from the tap
// face of its shifted partner, slide from its own entry or else from the shift face. A token
// without a tap face resolves to nothing, whatever the other tables hold for it.
TEST(KeyMapping, FacesResolvePerTokenAndSize) {
    const KeyMapping mapping = sample();
    struct Case {
        std::string token;
        KeyboardSize size;
        std::optional<CharacterFaces> expected;
    };
    const std::string peep = "\U00010450", tot = "\U00010451", dead = "\U0001045B", bib = "\U0001045A",
                      kick = "\U00010452", gag = "\U0001045C", vow = "\U0001045D", fee = "\U00010453";
    // Overrides replace single faces for the sizes they name and leave the rest alone. "q" taps
    // peep at full size, gag at mid-size and kick at compact, while its shift, slide and capital
    // faces stay the same; "w" changes both its tap and its slide face at compact. A suppressor
    // stays in the face text, as "e" shows, and is not taken off during the lookup.
    const std::vector<Case> cases = {
        {"q", fullSize, CharacterFaces{.tap = peep, .shift = bib, .slide = bib, .capital = "P"}},
        {"q", midSize, CharacterFaces{.tap = gag, .shift = bib, .slide = bib, .capital = "P"}},
        {"q", compact, CharacterFaces{.tap = kick, .shift = bib, .slide = bib, .capital = "P"}},
        {"w", fullSize, CharacterFaces{.tap = tot, .shift = dead, .slide = kick}},
        {"w", compact, CharacterFaces{.tap = vow, .shift = dead, .slide = fee}},
        // no slide face of its own: the shift face slides
        {"a", fullSize, CharacterFaces{.tap = "\U00010469", .shift = "\U0001046E", .slide = "\U0001046E"}},
        // the option face of the shifted token is the option-shift face
        {"s", fullSize, CharacterFaces{.tap = "\U00010455", .option = "ss", .optionShift = "§"}},
        {"`", fullSize,
         CharacterFaces{
             .tap = "`", .option = "´", .accented = std::map<std::string, std::string>{{"a", "à"}, {"e", "è"}}}},
        {"z", compact, CharacterFaces{.tap = "\u26E4", .shift = ".", .slide = ".", .returnsToPreviousLayer = true}},
        {"e", fullSize, CharacterFaces{.tap = "\u205E\U0001047C", .shift = "\u205E", .slide = "\u205E"}},
        // a shifted token has no partner of its own
        {"Q", fullSize, CharacterFaces{.tap = bib}},
        {"x", fullSize, std::nullopt},
        {"S", fullSize, std::nullopt},  // an option face alone makes no key
    };
    for (const auto& [token, size, expected] : cases) {
        EXPECT_EQ(mapping.faces(token, size), expected) << token << " at " << rawValue(size);
    }
}

}  // namespace
}  // namespace velk
