/*
 * Answers each request with an empty result at once, so callers need no special case for a missing
 * dictionary.
 */
#include "Core/Suggestions/EmptyAutocompleteProvider.hpp"

namespace velk {

void EmptyAutocompleteProvider::initialize() {}

std::vector<AutocompleteSuggestion> EmptyAutocompleteProvider::autocompleteSuggestions(std::string_view, KeyboardType) {
    return {};
}

std::optional<CaretWord> EmptyAutocompleteProvider::caretWord(std::string_view, KeyboardType) { return std::nullopt; }

}  // namespace velk
