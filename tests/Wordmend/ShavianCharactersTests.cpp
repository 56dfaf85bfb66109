/*
 * Checks the functions that find the word at the end of a text and classify its characters. Text
 * is decoded into scalars first, so offsets count code points and not bytes, UTF-16 units or
 * visible characters. The word start is found with a predicate chosen by the caller plus a fixed
 * set of internal marks, and the later tests pin the ranges and sets of characters involved.
 */
#include "Wordmend/ShavianCharacters.hpp"

#include "Platform/Foundation/Text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

// Shavian letters: 𐑒 U+10452, 𐑨 U+10468, 𐑯 U+1046F, 𐑑 U+10451.
const std::string kay = "\U00010452";
const std::string ash = "\U00010468";
const std::string now = "\U0001046F";
const std::string tot = "\U00010451";

// The result is a distance back from the end of the text, in scalars, and 0 means that no word
// ends there.
std::size_t offset(const std::string& text) {
    return ShavianCharacters::wordStartOffset(text::scalars(text), ShavianCharacters::isWordCharacter);
}

TEST(ShavianCharacters, WordStartOffsetCountsScalarsOfTheTrailingWord) {
    struct Case {
        std::string text;
        std::size_t expected;
    };
    // The internal-mark cases agree on one rule: a mark counts when the scalar before it is a word
    // character. In "word'" the mark follows d, giving 5, while in "a--b" the nearer hyphen
    // follows another hyphen, so the count stops at 1.
    std::vector<Case> cases = {
        {"", 0},
        {" ", 0},
        {"word ", 0},
        {"rock-n-roll", 11},
        {"a_b", 3},
        {"a#b", 3},
        {"a$b", 3},
        {"word'", 5},  // a trailing mark after a word character belongs to the word
        {"'abc", 3},   // a mark at the very start never does
        {"a 'abc", 3},
        {"a--b", 1},                      // two marks in a row stop at the second from the end
        {"a.b", 1},                       // a full stop is not word-internal
        {"\u00B7" + kay + ash + now, 4},  // the namer dot is a word character
        {kay + ash + now + tot, 4},       // four scalars, eight UTF-16 units
        {"\u2E30\u2060" + kay + ash, 4},  // acrophony marker inside the word
        {kay + "\uFE0E", 0},              // a text presentation selector ends nothing
        {"e\u0301", 2},                   // a combining mark is counted as a scalar
    };
    for (const char32_t mark : ShavianCharacters::apostrophes) {
        // Three letters, one mark and the final t give 5, however many bytes the mark takes in
        // UTF-8.
        cases.push_back({"can" + text::utf8(mark) + "t", 5});
    }
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(offset(text), expected) << text;
    }
}

TEST(ShavianCharacters, WordStartOffsetUsesTheCallersPredicate) {
    const auto onlyShavian = [](char32_t scalar) { return ShavianCharacters::isShavianLetter(scalar); };
    // Latin a and b fail this predicate, so the word stops at 2. The apostrophe in the next case
    // fails it too, but is accepted as an internal mark after a letter, giving 3.
    EXPECT_EQ(ShavianCharacters::wordStartOffset(text::scalars("ab" + kay + ash), onlyShavian), 2U);
    EXPECT_EQ(ShavianCharacters::wordStartOffset(text::scalars(kay + "'" + ash), onlyShavian), 3U);
}

TEST(ShavianCharacters, WordCharacters) {
    struct Case {
        char32_t scalar;
        bool isWordCharacter;
    };
    const std::vector<Case> cases = {
        {U'a', true},   {U'Z', true},   {0x10450, true}, {0x1047F, true}, {U'7', true},    {0x0301, true},
        {0x00B7, true}, {0x2E30, true}, {0x2060, true},  {0x00BD, true},  {0xFE0E, false}, {0x00AD, false},
        {U'\'', false}, {U'-', false},  {U' ', false},   {U'.', false},   {0x2019, false},
    };
    for (const auto& [scalar, expected] : cases) {
        // The cast is needed because C++20 deletes the narrow stream operator for char32_t.
        EXPECT_EQ(ShavianCharacters::isWordCharacter(scalar), expected) << std::hex << static_cast<unsigned>(scalar);
    }
    EXPECT_FALSE(ShavianCharacters::isAlphanumeric(0xFE0E));
    // The namer dot is a word character without being alphanumeric, so the two tests are not
    // interchangeable.
    EXPECT_FALSE(ShavianCharacters::isAlphanumeric(0x00B7));
}

TEST(ShavianCharacters, ShavianLetterRangeIsTheWholeBlockOnly) {
    EXPECT_FALSE(ShavianCharacters::isShavianLetter(0x1044F));
    EXPECT_TRUE(ShavianCharacters::isShavianLetter(0x10450));
    EXPECT_TRUE(ShavianCharacters::isShavianLetter(0x1047F));
    EXPECT_FALSE(ShavianCharacters::isShavianLetter(0x10480));
}

TEST(ShavianCharacters, OpeningAndClosingPunctuation) {
    struct Case {
        char32_t scalar;
        bool closes;
        bool opens;
    };
    const std::vector<Case> cases = {
        {U'.', true, false},  {U'!', true, false},  {U'?', true, false},  {U')', true, false}, {U']', true, false},
        {U'"', true, true},   {0x201D, true, true}, {0x201C, true, true}, {U'(', false, true}, {U'[', false, true},
        {U'a', false, false}, {U'-', false, false}, {0x00BB, true, true}, {U',', true, false},
    };
    // The two answers are independent: straight and curly double quotes are both, while a letter
    // or a hyphen is neither.
    for (const auto& [scalar, closes, opens] : cases) {
        EXPECT_EQ(ShavianCharacters::isClosingPunctuation(scalar), closes) << std::hex << static_cast<unsigned>(scalar);
        EXPECT_EQ(ShavianCharacters::isOpeningPunctuation(scalar), opens) << std::hex << static_cast<unsigned>(scalar);
    }
}

TEST(ShavianCharacters, IgnoringTextPresentationDropsEverySelector) {
    // Three U+FE0E selectors vanish, including two in a row, and the characters around them stay;
    // U+FE0F is a different selector and is kept.
    EXPECT_EQ(ShavianCharacters::ignoringTextPresentation(U"\u2764\uFE0Ea\uFE0E\uFE0E\U00010452"),
              U"\u2764a\U00010452");
    EXPECT_EQ(ShavianCharacters::ignoringTextPresentation(U"\uFE0F"), U"\uFE0F");
}

TEST(ShavianCharacters, SetsAndMarkers) {
    EXPECT_EQ(text::scalarCount(ShavianCharacters::acrophonyMarker), 2U);
    EXPECT_EQ(text::scalars(ShavianCharacters::acrophonyMarker),
              (std::u32string{ShavianCharacters::acrophonyDot, ShavianCharacters::wordJoiner}));
    EXPECT_EQ(text::scalars(ShavianCharacters::namerMarker), std::u32string{ShavianCharacters::namerDot});
    // Apostrophes must be in both other sets as well, so one added to the first set alone fails
    // here.
    for (const char32_t mark : ShavianCharacters::apostrophes) {
        EXPECT_TRUE(ShavianCharacters::entryPunctuation.contains(mark));
        EXPECT_TRUE(ShavianCharacters::wordInternalPunctuation.contains(mark));
    }
    EXPECT_TRUE(ShavianCharacters::entryPunctuation.contains(U'-'));
    EXPECT_FALSE(ShavianCharacters::entryPunctuation.contains(U'_'));
    EXPECT_TRUE(ShavianCharacters::wordInternalPunctuation.contains(U'$'));
    EXPECT_FALSE(ShavianCharacters::apostrophes.contains(U'-'));
}

}  // namespace
}  // namespace velk
