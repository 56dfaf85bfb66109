/*
 * Adapts a text input context to the virtual calls that take plain text and a keyboard type.
 */
#include "Core/Suggestions/AutocompleteProviderProtocol.hpp"

#include "Core/Typing/TextInputContext.hpp"

#include <string>

namespace velk {

std::vector<AutocompleteSuggestion> AutocompleteProviderProtocol::autocompleteSuggestionsFor(
    const TextInputContext& context) {
    // Held in a named string because the call receives only a view of it, which must stay valid
    // throughout.
    const std::string before = context.documentContextBeforeInput().value_or(std::string{});
    return autocompleteSuggestions(before, context.keyboardType());
}

std::optional<CaretWord> AutocompleteProviderProtocol::caretWordFor(const TextInputContext& context) {
    const std::string before = context.documentContextBeforeInput().value_or(std::string{});
    return caretWord(before, context.keyboardType());
}

}  // namespace velk
