#include "Core/Definitions/KeyAlternateGlyphs.hpp"

#include "Platform/Foundation/Text.hpp"

#include <algorithm>

namespace velk {

namespace {

bool isTrailingModifier(const std::string& character) {
    return std::ranges::find(KeyAlternateGlyphs::trailingModifiers, character) !=
           std::end(KeyAlternateGlyphs::trailingModifiers);
}

}  // namespace

std::vector<std::string> KeyAlternateGlyphs::parts(std::string_view text) {
    const std::vector<std::string> characters = text::graphemes(text);
    // A well-formed group and every malformed bracket alike keep the text whole, so any bracket does.
    const bool hasBracket = std::ranges::any_of(characters, [](const std::string& c) { return c == "(" || c == ")"; });
    if (characters.size() < 2 || hasBracket) {
        return {std::string(text)};
    }
    std::vector<std::string> letters;
    for (const std::string& character : characters) {
        if (isTrailingModifier(character) && !letters.empty()) {
            letters.back() += character;
        } else {
            letters.push_back(character);
        }
    }
    return letters;
}

}  // namespace velk
