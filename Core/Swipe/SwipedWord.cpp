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

std::optional<SwipedWord> SwipedWord::make(std::string word, std::vector<std::string> candidates,
                                           const std::optional<std::string>& contextAfterCommit) {
    if (std::find(candidates.begin(), candidates.end(), word) == candidates.end()) {
        fatal("A swiped word was made without its own reading among its candidates");
    }
    if (!contextAfterCommit || !contextAfterCommit->ends_with(word)) {
        return std::nullopt;
    }
    return SwipedWord{std::move(word), std::move(candidates), *contextAfterCommit};
}

bool SwipedWord::isLive(const std::optional<std::string>& before) const {
    return before && *before == contextAfterCommit;
}

std::optional<std::vector<std::string>> SwipedWord::offeredCandidates(const std::optional<std::string>& before) const {
    if (!isLive(before)) {
        return std::nullopt;
    }
    return candidates;
}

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
