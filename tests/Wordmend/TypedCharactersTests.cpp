#include "Wordmend/TypedCharacters.hpp"

#include "Wordmend/TrieAlphabet.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(TypedCharacters, CodesEachCharacterAndItsOtherCase) {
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

}  // namespace
}  // namespace velk
