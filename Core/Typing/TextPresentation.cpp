/*
 * Chooses the inserted form of a typed text by its Unicode emoji properties.
 */
#include "Core/Typing/TextPresentation.hpp"

#include "Platform/Foundation/Text.hpp"

#include <unicode/uchar.h>

namespace velk {

std::string TextPresentation::typed(std::string_view text) {
    const std::u32string scalars = text::scalars(text);
    if (scalars.size() != 1) {
        return std::string(text);
    }
    const auto scalar = static_cast<UChar32>(scalars.front());
    // ASCII digits, "#" and "*" also have the emoji property; the lower bound keeps them
    // unchanged.
    if (scalar > 0x7F && u_hasBinaryProperty(scalar, UCHAR_EMOJI) &&
        !u_hasBinaryProperty(scalar, UCHAR_EMOJI_PRESENTATION)) {
        return std::string(text) + "\uFE0E";
    }
    return std::string(text);
}

}  // namespace velk
