#include "Wordmend/ShavianCharacters.hpp"

#include "Platform/Foundation/Text.hpp"

#include <unicode/uchar.h>

namespace velk {

namespace {

bool isMark(char32_t scalar) {
    switch (text::generalCategory(scalar)) {
        case U_NON_SPACING_MARK:
        case U_ENCLOSING_MARK:
        case U_COMBINING_SPACING_MARK:
            return true;
        default:
            return false;
    }
}

// Text.hpp has no helper for these two binary properties, so ICU answers them directly.
bool hasProperty(char32_t scalar, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(scalar), property);
}

}  // namespace

bool ShavianCharacters::isAlphanumeric(char32_t scalar) {
    if (scalar == textPresentationSelector) {
        return false;
    }
    return text::isLetter(scalar) || isMark(scalar) || text::isNumber(scalar);
}

bool ShavianCharacters::isWordCharacter(char32_t scalar) {
    return isAlphanumeric(scalar) || wordCharacters.contains(scalar);
}

bool ShavianCharacters::isClosingPunctuation(char32_t scalar) {
    if (hasProperty(scalar, UCHAR_TERMINAL_PUNCTUATION) || hasProperty(scalar, UCHAR_QUOTATION_MARK)) {
        return true;
    }
    const auto category = text::generalCategory(scalar);
    return category == U_END_PUNCTUATION || category == U_FINAL_PUNCTUATION;
}

bool ShavianCharacters::isOpeningPunctuation(char32_t scalar) {
    if (hasProperty(scalar, UCHAR_QUOTATION_MARK)) {
        return true;
    }
    const auto category = text::generalCategory(scalar);
    return category == U_START_PUNCTUATION || category == U_INITIAL_PUNCTUATION;
}

std::u32string ShavianCharacters::ignoringTextPresentation(std::u32string_view scalars) {
    std::u32string kept;
    kept.reserve(scalars.size());
    for (const char32_t scalar : scalars) {
        if (scalar != textPresentationSelector) {
            kept.push_back(scalar);
        }
    }
    return kept;
}

std::size_t ShavianCharacters::wordStartOffset(std::u32string_view scalars,
                                               const std::function<bool(char32_t)>& isWordCharacter) {
    std::size_t count = 0;
    std::size_t index = scalars.size();
    while (index > 0) {
        --index;
        const char32_t scalar = scalars[index];
        if (isWordCharacter(scalar)) {
            ++count;
            continue;
        }
        // A mark stays in the word only with a word character before it; that character is counted on
        // the next step.
        const bool joinsWord =
            wordInternalPunctuation.contains(scalar) && index > 0 && isWordCharacter(scalars[index - 1]);
        if (!joinsWord) {
            return count;
        }
        ++count;
    }
    return count;
}

}  // namespace velk
