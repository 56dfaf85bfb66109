/*
 * Pins the one-byte codes that stand for characters in the trie, in both directions, and the
 * refusal of texts that are not exactly one coded character.
 */
#include "Wordmend/TrieAlphabet.hpp"

#include "Platform/Foundation/Text.hpp"

#include <gtest/gtest.h>

#include <set>

namespace velk {
namespace {

TEST(TrieAlphabet, GivesEachCharacterItsCode) {
    // Codes run on without gaps where characters are left out. U+00C0 to U+00D6 take 180 to 202,
    // U+00D7 has none, and U+00D8 goes on at 203; U+00F7 is passed over in the same way, which
    // puts U+00FF at 241.
    const std::vector<std::pair<char32_t, std::optional<std::uint8_t>>> cases = {
        {U'\u0041', 65},  {U'\U00010450', 128}, {U'\U0001047F', 175}, {U'\uFE00', 176}, {U'\u00B7', 177},
        {U'\u2E30', 178}, {U'\u2060', 179},     {U'\u00C0', 180},     {U'\u00D8', 203}, {U'\u00FF', 241},
        {U'\u0001', 1},   {U'\u007F', 127},     {U'\u00D7', {}},      {U'\u00F7', {}},  {U'\uFE0E', {}},
        {U'\0', {}},      {U'\u0100', {}},
    };
    for (const auto& [scalar, code] : cases) {
        EXPECT_EQ(TrieAlphabet::code(scalar), code) << static_cast<unsigned>(scalar);
        EXPECT_EQ(TrieAlphabet::code(text::utf8(scalar)), code) << static_cast<unsigned>(scalar);
    }
}

TEST(TrieAlphabet, CodesAndCharactersAreInverse) {
    std::set<char32_t> seen;
    EXPECT_FALSE(TrieAlphabet::character(0));
    EXPECT_TRUE(TrieAlphabet::characterUTF8(0).empty());
    for (unsigned code = 1; code < 256; ++code) {
        const std::optional<char32_t> character = TrieAlphabet::character(static_cast<std::uint8_t>(code));
        ASSERT_EQ(character.has_value(), code < TrieAlphabet::count) << code;
        if (!character) {
            continue;
        }
        // A failed insert would mean that two codes share a character.
        EXPECT_TRUE(seen.insert(*character).second) << code;
        EXPECT_EQ(TrieAlphabet::code(*character), code);
        EXPECT_EQ(TrieAlphabet::characterUTF8(static_cast<std::uint8_t>(code)), text::utf8(*character));
    }
}

TEST(TrieAlphabet, TextsThatAreNotOneCodedScalarHaveNoCode) {
    // In "\xC3\xA9\xC3" a whole character is followed by a stray lead byte, so decoding only the
    // first scalar would wrongly find a code.
    for (const std::string text : {"", "ab", "e\u0301", "\xC3", "\xC3\xA9\xC3", "\U00010450\uFE00"}) {
        EXPECT_FALSE(TrieAlphabet::code(std::string_view(text))) << text;
    }
}

TEST(TrieAlphabet, NamesScalarsInHex) {
    // Names need no code, so U+00D7 can still be named in an error message.
    EXPECT_EQ(TrieAlphabet::scalarNames("\U00010450\u00D7a"), "U+10450 U+D7 U+61");
    EXPECT_EQ(TrieAlphabet::scalarNames(""), "");
}

}  // namespace
}  // namespace velk
