/*
 * Checks how the text of an alternate is cut into letters and whether it counts as several. Cuts
 * fall between characters, not code points; a length mark stays with the letter before it, and
 * text with a parenthesis in it is kept whole.
 */
#include "Core/Definitions/KeyAlternateGlyphs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

const std::string lengthMark = "\u02D0";
// 𐑭 U+1046D, 𐑮 U+1046E.
const std::string ah = "\U0001046D";
const std::string roar = "\U0001046E";

TEST(KeyAlternateGlyphs, CutsAnAlternateIntoLetters) {
    using Parts = std::vector<std::string>;
    struct Case {
        std::string text;
        Parts expected;
    };
    // An "a", the mark and an "r" give two parts, because the mark joins the "a". A parenthesis
    // anywhere, even unpaired, stops the cutting: ah, ")" and roar stay one part.
    const std::vector<Case> cases = {
        {"", Parts{""}},
        {ah, Parts{ah}},
        {ah + roar, Parts{ah, roar}},
        {"a" + lengthMark + "r", Parts{"a" + lengthMark, "r"}},
        {"a" + lengthMark, Parts{"a" + lengthMark}},
        {"a" + lengthMark + lengthMark, Parts{"a" + lengthMark + lengthMark}},
        {lengthMark + "a", Parts{lengthMark, "a"}},     // a leading mark starts the first part
        {"e\u0301r", Parts{"e\u0301", "r"}},            // characters, not scalars
        {ah + "(x)", Parts{ah + "(x)"}},                // a bracketed annotation
        {"(x)" + ah, Parts{"(x)" + ah}},                // a group at the first character
        {ah + ")" + roar, Parts{ah + ")" + roar}},      // a ")" without "("
        {ah + "(" + roar, Parts{ah + "(" + roar}},      // a "(" without ")"
        {ah + ")x(" + roar, Parts{ah + ")x(" + roar}},  // ")" before the first "("
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(KeyAlternateGlyphs::parts(text), expected) << text;
        // Empty text still gives one empty part, so the test for several letters is more than one
        // part, not a non-empty list.
        EXPECT_EQ(KeyAlternateGlyphs::spellsSeveralLetters(text), expected.size() > 1) << text;
    }
}

TEST(KeyAlternateGlyphs, CutsShavianLettersAsCharacters) {
    using Parts = std::vector<std::string>;
    // Cutting by code point would part the variation selector from its letter.
    const std::string variant = "\U00010452\uFE00";  // two scalars, one character
    struct Case {
        std::string text;
        Parts expected;
    };
    const std::vector<Case> cases = {
        {ah + lengthMark + roar, Parts{ah + lengthMark, roar}},
        {variant, Parts{variant}},
        {variant + ah, Parts{variant, ah}},
        {variant + lengthMark, Parts{variant + lengthMark}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(KeyAlternateGlyphs::parts(text), expected) << text;
    }
}

}  // namespace
}  // namespace velk
