// The keyboard's provider of one script: the core library's unified autocomplete provider.
#pragma once

#include "Core/Suggestions/UnifiedAutocompleteProvider.hpp"
#include "Keyboard/KeyboardAutocompleteProvider.hpp"

#include <memory>

namespace velk {

// Adapts the core provider to the KeyboardAutocompleteProvider interface, which lets
// KeyboardWordProviders hold and call both scripts' providers alike.
class UnifiedKeyboardAutocompleteProvider final : public KeyboardAutocompleteProvider {
public:
    explicit UnifiedKeyboardAutocompleteProvider(std::shared_ptr<UnifiedAutocompleteProvider> provider);

    // Reaches the core provider directly, past the interface. The const does not extend to it: a
    // const wrapper still hands out a provider that can be changed. The reference does not keep
    // the provider alive.
    [[nodiscard]] UnifiedAutocompleteProvider& unified() const { return *provider_; }

    void initialize() override;
    [[nodiscard]] std::vector<AutocompleteSuggestion> autocompleteSuggestions(std::string_view before,
                                                                              KeyboardType keyboardType) override;
    [[nodiscard]] std::optional<CaretWord> caretWord(std::string_view before, KeyboardType keyboardType) override;
    void reloadDictionary(std::string_view named) override;
    void updateLayout(const LayoutCorrectionData& correction) override;
    void updateUserWords(const std::set<std::string>& words) override;
    [[nodiscard]] std::optional<std::string> userWord(std::string_view readAs) const override;
    [[nodiscard]] std::shared_ptr<const AutocompleteTrie> loadedTrie(std::string_view named) const override;

private:
    // Shared with whoever passed it in, if they kept their pointer; the constructor treats null as
    // fatal.
    std::shared_ptr<UnifiedAutocompleteProvider> provider_;
};

}  // namespace velk
