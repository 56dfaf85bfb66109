/*
 * Upper-cases the first grapheme cluster when its first scalar is lower-case.
 */
#include "Core/Suggestions/CapitalizingLeadingLetter.hpp"

#include "Platform/Foundation/Text.hpp"

#include <vector>

namespace velk {

std::string capitalizingLeadingLetter(std::string_view text) {
    const std::vector<std::string> characters = text::graphemes(text);
    if (characters.empty() || !text::isLowercase(text::scalars(characters.front()).front())) {
        return std::string(text);
    }
    // Skipping the original cluster's byte length drops its combining marks too, as the
    // upper-cased cluster already carries them.
    return text::uppercased(characters.front()) + std::string(text.substr(characters.front().size()));
}

}  // namespace velk
