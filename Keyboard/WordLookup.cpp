/*
 * Classifies a long-pressed suggestion: an existing user word wins and supplies the text, then an
 * unknown typed word, then a plain result.
 */
#include "Keyboard/WordLookup.hpp"

namespace velk {

WordLookup::WordLookup(const AutocompleteSuggestion& longPressing, const std::optional<std::string>& userWord)
    : kind_(userWord                            ? Kind::userWord
            : longPressing.isUnknownTypedWord() ? Kind::addToDictionary
                                                : Kind::result),
      word_(userWord ? *userWord : longPressing.text()) {}

}  // namespace velk
