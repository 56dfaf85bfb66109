// A key face read as what the key types: its glyph, and whether it may join the letter before it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

struct KeyBinding {
    // In front of a glyph: the glyph never forms a ligature with the letter before it. Alone: a key
    // that types nothing and forms no ligature. U+205E VERTICAL FOUR DOTS.
    static constexpr std::string_view ligatureSuppressor = "\u205E";
    // A face with this glyph types nothing by itself and only completes a ligature. U+26E4 PENTAGRAM.
    static constexpr std::string_view ligatureOnlyGlyph = "\u26E4";

    KeyBinding() = default;
    // Reads a binding text: one leading suppressor is taken off the glyph, any later one stays in it.
    explicit KeyBinding(std::string_view text);

    // The text the key types, without the suppressor; empty for a lone suppressor.
    std::string glyph;
    bool suppressesLigature = false;

    [[nodiscard]] bool isLoneSuppressor() const { return suppressesLigature && glyph.empty(); }
    [[nodiscard]] bool typesOnlyItsLigature() const { return glyph == ligatureOnlyGlyph; }
    // The glyph is one character whose first scalar is a word character.
    [[nodiscard]] bool typesWordCharacter() const;
    // Empty glyphs, several characters, punctuation and space end a word; the ligature-only glyph does not.
    [[nodiscard]] bool isWordBoundary() const { return !typesWordCharacter() && !typesOnlyItsLigature(); }

    // The binding texts a row spells, in order: each character alone, or a suppressor with the character
    // after it. Nothing when a suppressor ends the row or stands before another suppressor.
    [[nodiscard]] static std::optional<std::vector<std::string>> bindings(std::string_view row);

    bool operator==(const KeyBinding&) const = default;
};

}  // namespace velk
