/*
 * Drives the definition loader from comment stripping up to whole sets of layouts, on broken
 * fixtures and on the shipped files. A recording logger goes into the loads, so a test can hold
 * the thrown error and the logged line against each other. Fixture tests pass the bundle from
 * fixtures(), while tests of shipped files pass a null bundle. The names of shipped families and
 * geometries are written out in the tests and have to change together with the files. For the
 * coverage test, typedCharacters() reduces a layout to the set of characters it can type.
 */
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"

#include "Core/Keys/KeyboardConditions.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Text.hpp"
#include "support/RecordingLogger.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velk {
namespace {

using LoaderError = KeyboardDefinitionLoader::LoaderError;
using testing::RecordingLogger;

// The bundle is a function-local static, built on the first call and kept until the program ends,
// so tests can take its address and hand it to the loader.
const Bundle& fixtures() {
    static const Bundle bundle(std::filesystem::path(VELK_TEST_FIXTURES) / "layouts");
    return bundle;
}

LoaderError thrownBy(const auto& operation) {
    if (auto error = testing::thrown<LoaderError>(operation)) return *error;
    ADD_FAILURE() << "no loader error";
    return LoaderError::fileNotFound();
}

TEST(KeyboardDefinitionLoader, StripsCommentsOutsideStrings) {
    struct Case {
        const char* name;
        std::string input;
        std::string output;
    };
    const std::vector<Case> cases = {
        {"line comment", "{\"a\": 1} // note\n", "{\"a\": 1} \n"},
        {"line comment at the end", "[1] // note", "[1] "},
        {"slashes in a string", R"({"url": "https://example.org"})", R"({"url": "https://example.org"})"},
        {"escaped quote then slashes", R"(["say \"//\" here"] // gone)", R"(["say \"//\" here"] )"},
        {"escaped backslash ends the string", R"(["a\\"] // gone)", R"(["a\\"] )"},
        {"block comment between digits", "[1/* two */2]", "[12]"},
        {"run of asterisks closes", "[1/** x **/]", "[1]"},
        {"lone asterisk stays in the comment", "[1/* a * b / c */]", "[1]"},
        {"block comment left open", "[1] /* and so on", "[1] "},
        {"quote inside a comment opens nothing", "[1 /* \" */, \"//\"]", "[1 , \"//\"]"},
        {"slash before another character", "[1 / 2]", "[1 / 2]"},
        {"slash at the end", "[1]/", "[1]/"},
        {"unclosed string copies the rest", "[\"a // b", "[\"a // b"},
        {"line comment in a CR LF file", "{\r\n// note\r\n\"a\": 1\r\n}", "{\r\n\n\"a\": 1\r\n}"},
        {"string opening with a combining mark", "[\"\u0301\", 1] // gone", "[\"\u0301\", 1] "},
        {"Shavian in strings and comments", "{\"𐑐\": \"𐑚\"} // 𐑑\n", "{\"𐑐\": \"𐑚\"} \n"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(KeyboardDefinitionLoader::stripJSONComments(test.input), test.output) << test.name;
    }
}

TEST(KeyboardDefinitionLoader, RefusesBytesThatAreNotUTF8) {
    // The byte 0xFF occurs in no valid UTF-8 sequence, so even inside a string literal it makes
    // the whole input fail.
    EXPECT_EQ(thrownBy([] { (void)KeyboardDefinitionLoader::stripJSONComments("[\"\xff\"]"); }),
              LoaderError::invalidFormat("Invalid UTF-8 encoding"));
}

TEST(KeyboardDefinitionLoader, LoaderErrorsCompareByCaseAndText) {
    EXPECT_EQ(LoaderError::invalidFormat("x"), LoaderError::invalidFormat("x"));
    EXPECT_NE(LoaderError::invalidFormat("x"), LoaderError::invalidFormat("y"));
    // An empty text does not make two kinds equal; the kind is compared as well.
    EXPECT_NE(LoaderError::invalidFormat(""), LoaderError::fileNotFound());
    EXPECT_STREQ(LoaderError::invalidFormat("x").what(), "invalidFormat(x)");
    EXPECT_STREQ(LoaderError::fileNotFound().what(), "fileNotFound");
}

TEST(KeyboardDefinitionLoader, DecodesAGeometryWithCommentsAndCRLFLineEnds) {
    const auto logger = std::make_shared<RecordingLogger>();
    const LayoutGeometry geometry = KeyboardDefinitionLoader::decodeGeometry("crlf", &fixtures(), logger);
    ASSERT_EQ(geometry.variants.size(), 1U);
    EXPECT_EQ(geometry.variants[0].placedTokens(), (std::vector<std::string>{"q", "w"}));
    // Decoding a lone geometry is silent on success, unlike loadFamily(), which logs an info line.
    EXPECT_TRUE(logger->lines.empty());
}

TEST(KeyboardDefinitionLoader, FindsAResourceInTheMainBundleWhenTheGivenOneLacksIt) {
    const auto logger = std::make_shared<RecordingLogger>();
    // Because of this fallback, a fixture name that also belongs to a shipped file and is missing
    // from the fixtures loads the shipped file instead of failing.
    const LayoutGeometry geometry = KeyboardDefinitionLoader::decodeGeometry("imperial", &fixtures(), logger);
    EXPECT_EQ(geometry.variants.size(), 2U);
}

// The families of the shipped mapping files, in name order.
std::vector<std::string> shippedFamilies() {
    std::vector<std::string> families;
    for (const auto& entry : std::filesystem::directory_iterator(Bundle::core().root())) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with("-mapping.json")) {
            // Cuts the 13-character suffix off: "igc-mapping.json" has 16 characters, so the first
            // 3 remain and the family is "igc".
            families.push_back(name.substr(0, name.size() - std::string("-mapping.json").size()));
        }
    }
    // Directory iteration has no specified order, so the sort is what makes the comparison with a
    // fixed list repeatable.
    std::ranges::sort(families);
    return families;
}

TEST(KeyboardDefinitionLoader, ReadsEveryShippedFile) {
    EXPECT_EQ(shippedFamilies(),
              (std::vector<std::string>{"2layer", "duvo", "igc", "imperial", "numbers", "qwerty", "velk-qwerty"}));
    // Collects geometry names from two sides, the mappings that refer to them and the files on
    // disk. Being a set, it folds repeats together, so seven families can share five geometries.
    std::set<std::string> geometries;
    for (const std::string& family : shippedFamilies()) {
        const auto logger = std::make_shared<RecordingLogger>();
        const auto sources = KeyboardDefinitionLoader::loadSources(family, nullptr, logger);
        EXPECT_FALSE(sources.geometry.variants.empty()) << family;
        EXPECT_TRUE(logger->lines.empty()) << family;
        geometries.insert(sources.mapping.geometry);
    }
    // The second pass decodes every geometry file, including one that no mapping names and that
    // the loop above would therefore never open.
    for (const auto& entry : std::filesystem::directory_iterator(Bundle::core().root())) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with("-geometry.json")) {
            const std::string geometry = name.substr(0, name.size() - std::string("-geometry.json").size());
            EXPECT_NO_THROW(
                (void)KeyboardDefinitionLoader::decodeGeometry(geometry, nullptr, std::make_shared<RecordingLogger>()))
                << geometry;
            geometries.insert(geometry);
        }
    }
    EXPECT_EQ(geometries, (std::set<std::string>{"imperial", "numbers", "qwerty", "ten-column", "velk-qwerty"}));
}

TEST(KeyboardDefinitionLoader, WorksOutOptionFacesOverTheGeometry) {
    const auto sources =
        KeyboardDefinitionLoader::loadSources("imperial", nullptr, std::make_shared<RecordingLogger>());
    const auto& option = sources.mapping.customizable.option;
    // A letter key types its sound; a key that types no letter keeps the face the file gives it.
    EXPECT_EQ(option.at("h"), "p");
    EXPECT_EQ(option.at("-"), "–");
    EXPECT_EQ(option.at("!"), "!");
}

TEST(KeyboardDefinitionLoader, RefusesGeometryFilesThatDoNotLoad) {
    struct Case {
        const char* name;
        LoaderError::Kind kind;
        std::string textStart;  // of the error's text and of the logged line's end
        std::string logged;
    };
    // An empty textStart matches any text, because starts_with("") is true. It stands where the
    // wording of the error is not fixed, and the check for a non-empty text below still requires
    // the error to say something.
    const std::vector<Case> cases = {
        {"absent", LoaderError::Kind::fileNotFound, "", "error: Could not find absent-geometry.json"},
        {"latin1", LoaderError::Kind::invalidFormat, "The operation couldn't be completed.",
         "error: Error loading latin1-geometry.json: The operation couldn't be completed."},
        {"no-variants", LoaderError::Kind::invalidFormat, "", "error: Error loading no-variants-geometry.json: "},
        {"unclosed", LoaderError::Kind::invalidFormat, "", "error: Error loading unclosed-geometry.json: "},
    };
    for (const Case& test : cases) {
        const auto logger = std::make_shared<RecordingLogger>();
        const LoaderError error =
            thrownBy([&] { (void)KeyboardDefinitionLoader::decodeGeometry(test.name, &fixtures(), logger); });
        EXPECT_EQ(error.kind(), test.kind) << test.name;
        EXPECT_TRUE(error.text().starts_with(test.textStart)) << test.name << ": " << error.text();
        // This has to be an ASSERT, since the next line indexes the first logged line. A wrong
        // count ends the whole test, so later cases do not run.
        ASSERT_EQ(logger->lines.size(), 1U) << test.name;
        EXPECT_TRUE(logger->lines[0].starts_with(test.logged)) << logger->lines[0];
        if (test.kind == LoaderError::Kind::invalidFormat) {
            EXPECT_FALSE(error.text().empty()) << test.name;
            // Ties the log to the exception: the logged line must end in the same text that the
            // caller receives.
            EXPECT_TRUE(logger->lines[0].ends_with(error.text())) << logger->lines[0];
        }
    }
}

TEST(KeyboardDefinitionLoader, RefusesMalformedDefinitionsWithTheirTexts) {
    using enum LoaderError::Kind;
    struct Case {
        const char* family;
        LoaderError::Kind kind;
        std::string text;    // the error's text exactly; empty where only its start is fixed
        std::string logged;  // the start of the one line logged
    };
    // The logged start shows how far the load came. "Could not find" means a file is absent, and
    // for missing-geometry it is the geometry named by a mapping that was found. "Error loading"
    // means a file did not decode. "does not resolve over" means both files decoded but do not fit
    // together; the resolver's error then arrives as invalidFormat, with its kind and payload as
    // the text, such as unmappedToken(e).
    const std::vector<Case> cases = {
        {"absent", fileNotFound, "", "error: Could not find absent-mapping.json"},
        {"missing-geometry", fileNotFound, "", "error: Could not find nowhere-geometry.json"},
        {"latin1", invalidFormat, "The operation couldn't be completed.", "error: Error loading latin1-mapping.json: "},
        {"no-keys", invalidFormat, "", "error: Error loading no-keys-mapping.json: "},
        {"two-letter-face", invalidFormat, "notOneKeyBinding(𐑚𐑛)",
         "error: Error loading two-letter-face-mapping.json: "},
        {"override-splits-variant", invalidFormat, "overrideSplitsVariant([compact])",
         "error: override-splits-variant does not resolve over split: "},
        {"unmapped-token", invalidFormat, "unmappedToken(e)", "error: unmapped-token does not resolve over split: "},
        {"unplaced-token", invalidFormat, "unplacedToken(z)", "error: unplaced-token does not resolve over split: "},
        {"variants-disagree-on-order", invalidFormat, "variantsDisagreeOnOrder(1)",
         "error: variants-disagree-on-order does not resolve over disordered: "},
        {"conditions-collide", invalidFormat, "conditionsCollide(globe)",
         "error: conditions-collide does not resolve over colliding: "},
        {"overrides-overlap", invalidFormat, "overridesOverlap(q)",
         "error: overrides-overlap does not resolve over split: "},
        {"override-binds-unplaced-token", invalidFormat, "overrideBindsUnplacedToken(1)",
         "error: override-binds-unplaced-token does not resolve over split: "},
        {"option-binds-unplaced-token", invalidFormat, "optionBindsUnplacedToken(a)",
         "error: option-binds-unplaced-token does not resolve over split: "},
    };
    for (const Case& test : cases) {
        const auto logger = std::make_shared<RecordingLogger>();
        const LoaderError error =
            thrownBy([&] { (void)KeyboardDefinitionLoader::loadFamily(test.family, &fixtures(), logger); });
        EXPECT_EQ(error.kind(), test.kind) << test.family;
        // An empty expected text skips the exact comparison; for invalidFormat the checks below
        // still apply.
        if (!test.text.empty()) {
            EXPECT_EQ(error.text(), test.text) << test.family;
        }
        ASSERT_EQ(logger->lines.size(), 1U) << test.family;
        EXPECT_TRUE(logger->lines[0].starts_with(test.logged)) << logger->lines[0];
        if (test.kind == invalidFormat) {
            EXPECT_FALSE(error.text().empty()) << test.family;
            EXPECT_TRUE(logger->lines[0].ends_with(": " + error.text())) << logger->lines[0];
        }
    }
}

TEST(KeyboardDefinitionLoader, LogsAFamilyThatLoads) {
    const auto logger = std::make_shared<RecordingLogger>();
    const KeyboardLayout layout = KeyboardDefinitionLoader::loadFamily("sound", &fixtures(), logger);
    EXPECT_EQ(layout.rows().size(), 5U);  // the digits, the merged top row, space, the home row, space
    // The whole list is compared, so a successful load must log exactly one line, naming the
    // family and the geometry it was laid over.
    EXPECT_EQ(logger->lines, (std::vector<std::string>{"info: Loaded sound over the split geometry"}));
}

// Caps lock has to lead both ways between the scripts: with the full-size and caps lock conditions
// active, each built-in layout's target is "qwerty", and the Latin layout's target is "main". A
// new built-in layout is picked up by the loop without a change here.
TEST(KeyboardDefinitionLoader, LoadsEveryBuiltInLayoutIntoRowsAndKeys) {
    for (const UserSettings::KeyboardLayout built : UserSettings::allKeyboardLayouts) {
        const auto logger = std::make_shared<RecordingLogger>();
        const KeyboardLayout layout = KeyboardDefinitionLoader::loadLayout(built, nullptr, logger);
        const std::string family(rawValue(built));
        ASSERT_FALSE(layout.rows().empty()) << family;
        for (const KeyboardRow& row : layout.rows()) {
            EXPECT_FALSE(row.keys().empty()) << family;
        }
        const KeyLayerModel layer = layout.keyLayer(family);
        EXPECT_TRUE(layer.key("space")) << family;
        EXPECT_TRUE(layer.key("shift")) << family;
        EXPECT_TRUE(layer.key("delete")) << family;
        // The layer's own checks of its definition stop the program on a faulty file.
        EXPECT_FALSE(layer.horizontalNeighborMap().empty()) << family;
        // Exactly one size condition is active per round, so rows and keys meant for other sizes
        // do not help a layout reach the ten units.
        for (const KeyboardSize size : allKeyboardSizes) {
            KeyboardConditions conditions;
            conditions.setActiveConditions({std::string(rawValue(size))});
            EXPECT_GE(layer.maxRowWidthUnits(conditions), 10) << family;
        }
        KeyboardConditions physical;
        physical.setActiveConditions({"full-size", std::string(KeyboardConditions::capsLockSwitchesScript)});
        EXPECT_EQ(layer.capsLockTarget(physical), "qwerty") << family;
        ASSERT_EQ(logger->lines.size(), 1U) << family;
        EXPECT_TRUE(logger->lines[0].starts_with("info: Loaded " + family + " over the ")) << logger->lines[0];
    }
    const KeyboardLayout latin =
        KeyboardDefinitionLoader::loadLatinLayout(nullptr, std::make_shared<RecordingLogger>());
    // Guards the last line of this test, which dereferences the same lookup.
    ASSERT_TRUE(latin.keyLayer("qwerty").key("q"));
    KeyboardConditions physical;
    physical.setActiveConditions({"full-size", std::string(KeyboardConditions::capsLockSwitchesScript)});
    EXPECT_EQ(latin.keyLayer("qwerty").capsLockTarget(physical), "main");
    EXPECT_EQ(latin.keyLayer("qwerty").key("q")->shiftedOutput(), "Q");
}

TEST(KeyboardDefinitionLoader, LoadsDefinitionsWithTheirCompanions) {
    const auto logger = std::make_shared<RecordingLogger>();
    const KeyboardLayout igc = KeyboardDefinitionLoader::loadLayout(UserSettings::KeyboardLayout::igc, nullptr, logger);
    // The layout passed in is stored under the given name, and the numbers and qwerty layouts are
    // loaded beside it.
    const KeyboardDefinitions definitions = KeyboardDefinitionLoader::loadDefinitions(igc, "igc", nullptr, logger);
    std::vector<std::string> names;
    for (const auto& entry : definitions.layouts) {
        names.push_back(entry.first);
    }
    // The comparison covers order too: iterating the stored layouts has to give the names sorted.
    EXPECT_EQ(names, (std::vector<std::string>{"igc", "numbers", "qwerty"}));
    // Shows that the entry under "igc" is the layout passed in, with its ligatures intact.
    EXPECT_TRUE(definitions.keyboard("igc")->ligatures());
}

// What a layout types at one size: the tap and shift faces of its visible character keys (and on the
// full-size keyboard their option faces too), without a leading ligature suppressor, and every ligature
// whose letters it types.
std::set<std::string> typedCharacters(const KeyboardLayout& layout, KeyboardSize size) {
    KeyboardConditions conditions;
    conditions.setActiveConditions({std::string(rawValue(size))});
    std::set<std::string> typed;
    const auto add = [&](const std::optional<std::string>& face) {
        if (face) {
            // The suppressor is cut by its length in bytes, since substr() counts bytes and not
            // characters. It takes 3 bytes in UTF-8, so "⁞𐑑" with 7 bytes leaves the 4 bytes of
            // the letter. A face that is absent adds nothing.
            typed.insert(face->starts_with("⁞") ? face->substr(std::string("⁞").size()) : *face);
        }
    };
    // Rows are filtered by the active size first and keys within them second, so a key counts only
    // if both it and its row are shown at that size.
    for (const KeyboardRow& row : layout.keyLayer("main").visibleRows(conditions)) {
        for (const KeyModel& key : row.visibleKeys(conditions)) {
            // Leaves out special and space keys, whose output is not a character to be covered.
            if (key.keyType() != KeyType::character) {
                continue;
            }
            add(key.output());
            add(key.shiftedOutput());
            if (size == KeyboardSize::fullSize) {
                add(key.optionOutput());
                add(key.optionShiftedOutput());
            }
        }
    }
    // Repeats until a pass adds nothing, because a ligature may itself be part of another. Say A
    // needs B and c, and B needs a and b: if A is visited first, pass one adds only B, pass two
    // adds A, and pass three adds nothing and ends the loop. The result therefore does not depend
    // on the order in which ligatures are visited.
    for (bool grew = true; grew;) {
        grew = false;
        // value_or() returns a map by value, which the range-for keeps alive for the whole loop. A
        // layout without ligatures gives an empty map, so the outer loop ends after one pass.
        for (const auto& [ligature, pairs] : layout.ligatures().value_or(CustomizableMapping::Ligatures{})) {
            // One typeable pair is enough to form the ligature. Both parts are read by index, so
            // every pair must hold at least two entries.
            const bool formed = std::ranges::any_of(pairs, [&](const std::vector<std::string>& pair) {
                return typed.contains(pair[0]) && typed.contains(pair[1]);
            });
            // insert() reports false for a ligature already in the set. Without that test, grew
            // would be set in every pass and the loop would not end.
            if (formed && typed.insert(ligature).second) {
                grew = true;
            }
        }
    }
    return typed;
}

TEST(KeyboardDefinitionLoader, EveryShavianLayoutTypesAllLettersAtEverySize) {
    std::vector<std::string> letters;
    // Runs over the whole Shavian block, U+10450 to U+1047F inclusive, which is 48 letters. Each
    // is turned into UTF-8 because the typed set holds UTF-8 strings.
    for (char32_t letter = U'\U00010450'; letter <= U'\U0001047F'; ++letter) {
        letters.push_back(text::utf8(letter));
    }
    const std::vector<std::string> besides = {"·", "0", "1", "2", "3", "4",  "5", "6", "7", "8", "9",
                                              ".", ",", "?", "!", "'", "\"", ":", ";", "-", "(", ")"};
    for (const UserSettings::KeyboardLayout built : UserSettings::allKeyboardLayouts) {
        const std::string family(rawValue(built));
        const KeyboardLayout layout =
            KeyboardDefinitionLoader::loadLayout(built, nullptr, std::make_shared<RecordingLogger>());
        // Only the Imperial Good Companion forms its compound letters from their parts.
        EXPECT_EQ(layout.ligatures().has_value(), built == UserSettings::KeyboardLayout::igc) << family;
        for (const KeyboardSize size : allKeyboardSizes) {
            // Built anew for each size, so a letter that is missing at one size is not hidden by
            // another size that has it.
            const std::set<std::string> typed = typedCharacters(layout, size);
            for (const std::string& letter : letters) {
                EXPECT_TRUE(typed.contains(letter)) << family << " at " << rawValue(size) << " lacks " << letter;
            }
        }
        // Touch keyboards reach digits and punctuation through the numbers layer.
        const std::set<std::string> physical = typedCharacters(layout, KeyboardSize::fullSize);
        for (const std::string& character : besides) {
            EXPECT_TRUE(physical.contains(character)) << family << " lacks " << character;
        }
    }
    // The numbers family is checked at compact size, where option faces are not counted, so its
    // tap and shift faces have to supply the whole list.
    const std::set<std::string> numbers =
        typedCharacters(KeyboardDefinitionLoader::loadFamily("numbers", nullptr, std::make_shared<RecordingLogger>()),
                        KeyboardSize::compact);
    for (const std::string& character : besides) {
        EXPECT_TRUE(numbers.contains(character)) << "numbers lacks " << character;
    }
}

// The name causes the stop, not the content: a valid Latin layout is passed under the name of the
// numbers companion. EXPECT_DEATH runs the call in a child process, so the stop does not end the
// test run, and the child's error output must contain "companion".
TEST(KeyboardDefinitionLoaderDeathTest, StopsOnAMainLayoutNamedAfterACompanion) {
    const auto logger = std::make_shared<RecordingLogger>();
    const KeyboardLayout latin = KeyboardDefinitionLoader::loadLatinLayout(nullptr, logger);
    EXPECT_DEATH((void)KeyboardDefinitionLoader::loadDefinitions(latin, "numbers", nullptr, logger), "companion");
}

}  // namespace
}  // namespace velk
