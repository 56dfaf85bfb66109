// How a long-press alternate's text is cut into the letters it spells, for display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velk {

class KeyAlternateGlyphs {
public:
    KeyAlternateGlyphs() = delete;

    // Marks that belong to the letter before them: only U+02D0 MODIFIER LETTER TRIANGULAR COLON.
    static constexpr std::string_view trailingModifiers[] = {"\u02D0"};

    // The letter parts in order. A text of fewer than two characters, or one with a bracket anywhere
    // (a bracketed annotation keeps the alternate together), is one part; otherwise each character
    // starts a part, except that a trailing modifier joins the part before it.
    [[nodiscard]] static std::vector<std::string> parts(std::string_view text);
    [[nodiscard]] static bool spellsSeveralLetters(std::string_view text) { return parts(text).size() > 1; }
};

}  // namespace velk
