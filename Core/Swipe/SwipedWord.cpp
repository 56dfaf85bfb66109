#include "Core/Swipe/SwipedWord.hpp"

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Text.hpp"

#include <unicode/uchar.h>
#include <algorithm>
#include <utility>

namespace velk {

namespace {

bool isWhitespaceCharacter(std::string_view character) {
    return text::isWhitespaceOrNewline(text::scalars(character).front());
}

bool opens(std::string_view character) {
    const auto category = text::generalCategory(text::scalars(character).front());
    return category == U_START_PUNCTUATION || category == U_INITIAL_PUNCTUATION;
}

}  // namespace

bool SwipedWord::needsLeadingSpace(std::string_view after, KeyboardType in) {
    if (takesVerbatimText(in)) {
        return false;
    }
    const std::vector<std::string> characters = text::graphemes(after);
    if (characters.empty()) {
        return false;
    }
    const std::string& last = characters.back();
    if (isWhitespaceCharacter(last) || opens(last)) {
        return false;
    }
    if (last == "\"" || last == "'") {
        // A straight quote opens or closes: it closes only right after something other than a space.
        return characters.size() > 1 && !isWhitespaceCharacter(characters[characters.size() - 2]);
    }
    return true;
}

WordReplacement SwipedWord::replacement(std::string by) const {
    return WordReplacement{text::graphemeCount(word), std::move(by)};
}

std::optional<SwipedWord> SwipedWord::choosing(std::string_view reading,
                                               const std::optional<std::string>& leaving) const {
    if (std::find(candidates.begin(), candidates.end(), reading) == candidates.end()) {
        fatal("A swiped word was given a reading that is not one of its candidates");
    }
    if (!leaving || !leaving->ends_with(reading)) {
        return std::nullopt;
    }
    return SwipedWord{std::string(reading), candidates, *leaving};
}

}  // namespace velk
