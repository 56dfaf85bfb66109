/*
 * Checks the rules that hang on a lookup's direction, English to Shavian or the reverse. The
 * direction is detected from the query's letters, decides how the query is normalised, and names
 * the resource files and the prefix of entry keys. Decoding an entry key goes the other way, from
 * the prefix back to the direction and the word.
 */
#include "Core/Dictionary/DictionaryDirection.hpp"

#include "Platform/Foundation/Text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace velk {
namespace {

using Direction = DictionaryDirection;

TEST(DictionaryDirection, NamesTheFilesOfEachDirectionAndDialect) {
    EXPECT_EQ(Direction::allCases,
              (std::array<Direction, 2>{Direction::englishToShavian, Direction::shavianToEnglish}));
    const Direction english = Direction::englishToShavian;
    const Direction shavian = Direction::shavianToEnglish;
    // Resource names depend on direction and dialect, whereas the entry key prefixes further down
    // depend on direction alone.
    EXPECT_EQ(english.indexResourceName("gb"), "dictionary-en-velk-gb-index");
    EXPECT_EQ(english.modelResourceName("gb"), "dictionary-en-velk-gb-model");
    EXPECT_EQ(english.modelOffsetsResourceName("gb"), "dictionary-en-velk-gb-offsets");
    EXPECT_EQ(shavian.indexResourceName("us"), "dictionary-velk-en-us-index");
    EXPECT_EQ(shavian.modelResourceName("us"), "dictionary-velk-en-us-model");
    EXPECT_EQ(shavian.modelOffsetsResourceName("us"), "dictionary-velk-en-us-offsets");
    EXPECT_EQ(english.entryKeyPrefix(), "latn_");
    EXPECT_EQ(shavian.entryKeyPrefix(), "velk_");
    EXPECT_EQ(english.queryScript(), Direction::Script::latin);
    EXPECT_EQ(shavian.queryScript(), Direction::Script::shavian);
    for (const Direction direction : Direction::allCases) {
        EXPECT_EQ(Direction::fromRawValue(direction.rawValue()), direction);
    }
    EXPECT_EQ(Direction::fromRawValue("EnglishToShavian"), std::nullopt);
    // The repeated direction must collapse into one element, which needs the hash and equality to
    // agree.
    EXPECT_EQ((std::unordered_set<Direction>{english, shavian, english}).size(), 2U);
}

TEST(DictionaryDirection, DetectsShavianByItsLetters) {
    struct Case {
        std::string text;
        Direction expected;
    };
    // Shavian letters decide even when Latin ones stand beside them, as in the first row. The
    // block runs from U+10450 to U+1047F, and text without a letter from it, empty text included,
    // falls back to englishToShavian.
    const std::vector<Case> cases = {
        {"\U00010450\U00010464\U00010471 dog", Direction::shavianToEnglish},
        {"\U0001047F", Direction::shavianToEnglish},  // the last letter of the block
        {"dog", Direction::englishToShavian},
        {"", Direction::englishToShavian},
        {"\u00B7\u2E30", Direction::englishToShavian},          // the namer and acrophony dots are no letters
        {"\U0001044F\U00010480", Direction::englishToShavian},  // just outside the block on either side
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Direction::detect(test.text), test.expected) << test.text;
    }
}

TEST(DictionaryDirection, NormalisesQueriesOfEachScript) {
    // Latin queries are lowercased, beyond ASCII too, and typographic apostrophes become the ASCII
    // one.
    EXPECT_EQ(Direction(Direction::englishToShavian).normalizedQuery("Dog\u2019s"), "dog's");
    EXPECT_EQ(Direction(Direction::englishToShavian).normalizedQuery("\u00C9COLE"), "\u00E9cole");
    // Shavian queries get the same treatment of apostrophes, but the leading dot and the letter
    // case are left alone, so "Dog" stays "Dog".
    EXPECT_EQ(Direction(Direction::shavianToEnglish).normalizedQuery("\u00B7\U00010461\U00010470\U0001046F\u02BC"),
              "\u00B7\U00010461\U00010470\U0001046F'");
    EXPECT_EQ(Direction(Direction::shavianToEnglish).normalizedQuery("Dog"), "Dog");
}

TEST(DictionaryDirection, NormalisesPlainASCIIAsTheFullCaseMappingDoes) {
    std::string ascii;
    // Collects the characters 1 to 127, leaving out NUL.
    for (int code = 1; code < 0x80; ++code) {
        ascii += static_cast<char>(code);
    }
    // Comparing with text::lowercased means that any separate handling of plain ASCII must give
    // the same result as the general mapping.
    EXPECT_EQ(Direction(Direction::englishToShavian).normalizedQuery(ascii), text::lowercased(ascii));
    EXPECT_EQ(Direction(Direction::shavianToEnglish).normalizedQuery(ascii), ascii);
    EXPECT_EQ(Direction(Direction::englishToShavian).normalizedQuery("DOG'S Dinner"), "dog's dinner");
}

TEST(DictionaryDirection, DecodesEntryKeys) {
    using Decoded = std::optional<std::pair<Direction, std::string>>;
    struct Case {
        std::string key;
        Decoded expected;
    };
    // A key is the prefix, the word, an underscore and a number. The word may hold underscores
    // itself, so the last one separates the number: "latn_ice_cream_3" gives "ice_cream", and the
    // 3 is not returned. An empty word, a missing number, anything but digits after the last
    // underscore, or a prefix in another case gives no result.
    const std::vector<Case> cases = {
        {"latn_ice_cream_3", Decoded{{Direction::englishToShavian, "ice_cream"}}},
        {"latn_read_12", Decoded{{Direction::englishToShavian, "read"}}},
        {"velk_\U0001046E\U00010470\U0001045B_1",
         Decoded{{Direction::shavianToEnglish, "\U0001046E\U00010470\U0001045B"}}},
        {"latn_run_\u0663", Decoded{{Direction::englishToShavian, "run"}}},  // any digit counts as a number
        {"latn__3", std::nullopt},
        {"latn_run_", std::nullopt},
        {"latn_run_x2", std::nullopt},
        {"latn_run_2.", std::nullopt},
        {"run_2", std::nullopt},
        {"velk_run", std::nullopt},
        {"Latn_run_2", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Direction::decodeEntryKey(test.key), test.expected) << test.key;
    }
}

}  // namespace
}  // namespace velk
