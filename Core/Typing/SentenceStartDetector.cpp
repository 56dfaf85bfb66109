/*
 * Decides from the end of the text whether a new sentence begins. It looks first for a line break
 * behind trailing spaces, then skips spaces and closing marks to reach the last telling character,
 * which must be a sentence terminator.
 */
#include "Core/Typing/SentenceStartDetector.hpp"

#include "Platform/Foundation/Text.hpp"
#include "Wordmend/ShavianCharacters.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <unicode/uchar.h>

namespace velk {

namespace {

bool hasProperty(char32_t scalar, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(scalar), property);
}

// The character must not be empty, since front() needs a scalar.
char32_t firstScalar(std::string_view character) { return text::scalars(character).front(); }

bool isWhitespaceCharacter(std::string_view character) { return text::isWhitespaceOrNewline(firstScalar(character)); }

// Judging by the first scalar lets a CR LF pair, a single cluster, count through its CR.
bool isLineBreak(std::string_view character) {
    const char32_t scalar = firstScalar(character);
    return (scalar >= 0x0A && scalar <= 0x0D) || scalar == 0x85 || scalar == 0x2028 || scalar == 0x2029;
}

}  // namespace

bool SentenceStartDetector::closesWithoutEndingASentence(std::string_view character) {
    const std::u32string scalars = text::scalars(character);
    return !scalars.empty() && std::all_of(scalars.begin(), scalars.end(), [](char32_t scalar) {
        return ShavianCharacters::isClosingPunctuation(scalar) && !hasProperty(scalar, UCHAR_TERMINAL_PUNCTUATION);
    });
}

bool SentenceStartDetector::isAtSentenceStart(std::string_view textBeforeCaret) {
    const std::vector<std::string> characters = text::graphemes(textBeforeCaret);
    if (characters.empty()) {
        return true;
    }
    const auto lastNotSpace = std::find_if(characters.rbegin(), characters.rend(), [](const std::string& c) {
        // Line breaks are whitespace too, so they must be let through explicitly to stop the
        // search.
        return !isWhitespaceCharacter(c) || isLineBreak(c);
    });
    if (lastNotSpace != characters.rend() && isLineBreak(*lastNotSpace)) {
        return true;
    }
    const auto lastMark = std::find_if(characters.rbegin(), characters.rend(), [](const std::string& c) {
        return !isWhitespaceCharacter(c) && !closesWithoutEndingASentence(c);
    });
    // Nothing but spaces and closing marks is not a start, unlike the empty text.
    if (lastMark == characters.rend()) {
        return false;
    }
    // In "Done.) " the space and bracket are skipped and the full stop gives true; in "Done, " the
    // comma stops the search and gives false.
    const std::u32string scalars = ShavianCharacters::ignoringTextPresentation(text::scalars(*lastMark));
    return std::all_of(scalars.begin(), scalars.end(),
                       [](char32_t scalar) { return hasProperty(scalar, UCHAR_S_TERM); });
}

}  // namespace velk
