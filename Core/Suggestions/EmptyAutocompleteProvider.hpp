// The autocompleter that offers nothing, for hosts without dictionaries.
#pragma once

#include "Core/Suggestions/AutocompleteProviderProtocol.hpp"

namespace velk {

// Holds no state and loads nothing, so the answers are the same before and after initialize. A
// caret word of nullopt tells the caller that there is no word to replace.
class EmptyAutocompleteProvider : public AutocompleteProviderProtocol {
public:
    EmptyAutocompleteProvider() = default;

    void initialize() override;
    [[nodiscard]] std::vector<AutocompleteSuggestion> autocompleteSuggestions(std::string_view before,
                                                                              KeyboardType keyboardType) override;
    [[nodiscard]] std::optional<CaretWord> caretWord(std::string_view before, KeyboardType keyboardType) override;
};

}  // namespace velk
