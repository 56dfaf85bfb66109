/*
 * Pins how a key's text splits into an optional leading ligature suppressor and a glyph, and what
 * the binding then says about that glyph. Construction decides the split and the predicates build
 * on it, so a suppressed letter and a plain one classify alike. bindings() works on a longer text
 * and cuts it into the units one key can hold. A character here is a grapheme cluster of one or
 * more scalars, so counting bytes or code points would break the tables.
 */
#include "Core/Definitions/KeyBinding.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

const std::string mark = "\u205E";
const std::string pentagram = "\u26E4";
// 𐑐 U+10450, 𐑑 U+10451, 𐑒 U+10452.
const std::string peep = "\U00010450";
const std::string tot = "\U00010451";
const std::string kick = "\U00010452";

TEST(KeyBinding, ReadsOneLeadingSuppressor) {
    struct Case {
        std::string text;
        std::string glyph;
        bool suppresses;
    };
    // The split takes off one scalar, not one cluster. U+0301 is a combining accent that joins the
    // mark before it, yet the mark still comes off and the bare accent is left as the glyph.
    const std::vector<Case> cases = {
        {peep, peep, false},
        {mark + peep, peep, true},
        {mark, "", true},
        {mark + mark + peep, mark + peep, true},  // only the first mark is taken off
        {peep + mark, peep + mark, false},
        {"", "", false},
        {mark + "\u0301", "\u0301", true},  // the first scalar decides, even inside one cluster
    };
    for (const auto& [text, glyph, suppresses] : cases) {
        const KeyBinding binding(text);
        EXPECT_EQ(binding.glyph, glyph) << text;
        EXPECT_EQ(binding.suppressesLigature, suppresses) << text;
    }
}

TEST(KeyBinding, Tests) {
    struct Case {
        std::string text;
        bool loneSuppressor;
        bool onlyItsLigature;
        bool wordCharacter;
        bool wordBoundary;
    };
    // In each row the boundary flag is true exactly when the binding types neither a word
    // character nor only its ligature. An empty glyph is therefore a boundary, with or without a
    // mark before it.
    const std::vector<Case> cases = {
        {mark, true, false, false, true},        {"", false, false, false, true},
        {pentagram, false, true, false, false},  {mark + pentagram, false, true, false, false},
        {peep, false, false, true, false},       {mark + peep, false, false, true, false},
        {"a", false, false, true, false},        {"7", false, false, true, false},
        {"\u00B7", false, false, true, false},    // the namer dot is a word character
        {"e\u0301", false, false, true, false},   // one character of two scalars
        {peep + tot, false, false, false, true},  // two characters
        {".", false, false, false, true},        {" ", false, false, false, true},
        {"'", false, false, false, true},        {pentagram + pentagram, false, false, false, true},
    };
    for (const auto& c : cases) {
        const KeyBinding binding(c.text);
        EXPECT_EQ(binding.isLoneSuppressor(), c.loneSuppressor) << c.text;
        EXPECT_EQ(binding.typesOnlyItsLigature(), c.onlyItsLigature) << c.text;
        EXPECT_EQ(binding.typesWordCharacter(), c.wordCharacter) << c.text;
        EXPECT_EQ(binding.isWordBoundary(), c.wordBoundary) << c.text;
    }
}

TEST(KeyBinding, CutsARowIntoBindings) {
    using Texts = std::vector<std::string>;
    struct Case {
        std::string row;
        std::optional<Texts> expected;
    };
    // A mark belongs to the character after it, so the first row gives three bindings, not four.
    // An empty row gives an empty list, while a row that cannot be cut gives nullopt. The
    // constructor is laxer: it takes a lone mark or two marks in a row.
    const std::vector<Case> cases = {
        {peep + mark + tot + kick, Texts{peep, mark + tot, kick}},
        {"", Texts{}},
        {mark + peep, Texts{mark + peep}},
        {"e\u0301x", Texts{"e\u0301", "x"}},  // characters, not scalars
        {peep + mark, std::nullopt},          // a trailing mark
        {mark + mark + peep, std::nullopt},   // two marks in a row
        {mark, std::nullopt},
    };
    for (const auto& [row, expected] : cases) {
        EXPECT_EQ(KeyBinding::bindings(row), expected) << row;
    }
}

TEST(KeyBinding, EqualityComparesBothFields) {
    EXPECT_EQ(KeyBinding(mark + peep), KeyBinding(mark + peep));
    // The glyphs are equal here, so only the suppressor flag can tell the two apart.
    EXPECT_NE(KeyBinding(mark + peep), KeyBinding(peep));
    EXPECT_EQ(KeyBinding(""), KeyBinding());
}

TEST(KeyBinding, AVariantLetterIsOneCharacter) {
    // A Shavian letter with a variation selector: two scalars, four UTF-16 units, one character.
    const std::string variant = kick + "\uFE00";
    EXPECT_TRUE(KeyBinding(variant).typesWordCharacter());
    EXPECT_TRUE(KeyBinding(mark + variant).typesWordCharacter());
    EXPECT_FALSE(KeyBinding(variant + peep).typesWordCharacter());
    using Texts = std::vector<std::string>;
    // The selector has to stay with its letter; cutting by scalar would leave U+FE00 as a binding
    // of its own.
    EXPECT_EQ(KeyBinding::bindings(mark + variant + peep), (Texts{mark + variant, peep}));
    EXPECT_EQ(KeyBinding::bindings(variant + mark), std::nullopt);
}

}  // namespace
}  // namespace velk
