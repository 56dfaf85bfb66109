// The contract of an autocompleter: suggestions and the caret word for the text before the caret.
#pragma once

#include "Core/Suggestions/AutocompleteSuggestion.hpp"
#include "Core/Suggestions/CaretWord.hpp"
#include "Core/Typing/KeyboardType.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace velk {

class TextInputContext;

// Implemented by long-lived objects shared by reference.
class AutocompleteProviderProtocol {
public:
    AutocompleteProviderProtocol() = default;
    AutocompleteProviderProtocol(const AutocompleteProviderProtocol&) = delete;
    AutocompleteProviderProtocol& operator=(const AutocompleteProviderProtocol&) = delete;
    virtual ~AutocompleteProviderProtocol() = default;

    // Starts whatever loading the provider needs.
    virtual void initialize() = 0;
    [[nodiscard]] virtual std::vector<AutocompleteSuggestion> autocompleteSuggestions(std::string_view before,
                                                                                      KeyboardType keyboardType) = 0;
    [[nodiscard]] virtual std::optional<CaretWord> caretWord(std::string_view before, KeyboardType keyboardType) = 0;

    // The same for the context's text before the caret (empty when it gives none) and its kind of field.
    [[nodiscard]] std::vector<AutocompleteSuggestion> autocompleteSuggestionsFor(const TextInputContext& context);
    [[nodiscard]] std::optional<CaretWord> caretWordFor(const TextInputContext& context);
};

}  // namespace velk
