/*
 * Pins what prepare yields for a text: its characters, and two lists parallel to them with each
 * character's trie code and the code of its other case. An entry without a value keeps its place,
 * so one index reads all three lists.
 */
#include "Wordmend/TypedCharacters.hpp"

#include "Platform/Foundation/Text.hpp"
#include "Wordmend/TrieAlphabet.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(TypedCharacters, CodesEachCharacterAndItsOtherCase) {
    // The e followed by U+0301 stays one character but gets no code: it is not composed into a
    // single scalar first, as the ready-made U+00C9 after it already is.
    const TypedCharacters typed = TypedCharacters::prepare("Ab\u00DF\U00010450e\u0301\u00C9'");
    const std::vector<std::string> characters = {"A", "b", "\u00DF", "\U00010450", "e\u0301", "\u00C9", "'"};
    EXPECT_EQ(typed.characters, characters);
    const auto code = [](std::string_view character) { return TrieAlphabet::code(character); };
    const std::vector<std::optional<std::uint8_t>> codes = {
        code("A"), code("b"), code("\u00DF"), code("\U00010450"), std::nullopt, code("\u00C9"), code("'")};
    EXPECT_EQ(typed.codes, codes);
    // ß upper-cases to two letters and a Shavian letter has no case: neither has a swap.
    const std::vector<std::optional<std::uint8_t>> swaps = {code("a"),    code("B"),      std::nullopt, std::nullopt,
                                                            std::nullopt, code("\u00E9"), std::nullopt};
    EXPECT_EQ(typed.caseSwappedCodes, swaps);
}

// ASCII and Shavian letters are swapped without a case mapping: they must swap as the mapping would.
TEST(TypedCharacters, SwapsAsciiAndShavianAsTheCaseMappingDoes) {
    std::vector<char32_t> scalars;
    for (char32_t c = 1; c < 0x80; ++c) {
        scalars.push_back(c);
    }
    for (char32_t c = 0x10450; c <= 0x1047F; ++c) {
        scalars.push_back(c);
    }
    for (const char32_t scalar : scalars) {
        const std::string character = text::utf8(scalar);
        // Lower-casing is tried first: "A" gives "a" at once, "a" is unchanged and goes on to "A",
        // and "1" survives both, so no swap is expected.
        std::string swapped = text::lowercased(character);
        if (swapped == character) {
            swapped = text::uppercased(character);
        }
        const std::optional<std::uint8_t> expected = swapped == character ? std::nullopt : TrieAlphabet::code(swapped);
        EXPECT_EQ(TypedCharacters::prepare(character).caseSwappedCodes, std::vector{expected})
            << static_cast<std::uint32_t>(scalar);
    }
}

}  // namespace
}  // namespace velk
