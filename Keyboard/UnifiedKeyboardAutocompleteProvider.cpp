/*
 * Forwards the keyboard's provider calls to a core provider and keeps no state besides the pointer
 * to it. Since that provider is shared, a dictionary, layout or user word change made here also
 * reaches whoever else holds it.
 */
#include "Keyboard/UnifiedKeyboardAutocompleteProvider.hpp"

#include "Platform/Foundation/Error.hpp"

#include <utility>

namespace velk {

UnifiedKeyboardAutocompleteProvider::UnifiedKeyboardAutocompleteProvider(
    std::shared_ptr<UnifiedAutocompleteProvider> provider)
    : provider_(std::move(provider)) {
    // Checked on the member, as the parameter has been moved from. The methods below rely on it
    // and dereference the pointer without a test.
    if (!provider_) {
        fatal("The keyboard's autocomplete provider was made without a provider");
    }
}

void UnifiedKeyboardAutocompleteProvider::initialize() { provider_->initialize(); }

std::vector<AutocompleteSuggestion> UnifiedKeyboardAutocompleteProvider::autocompleteSuggestions(
    std::string_view before, KeyboardType keyboardType) {
    return provider_->autocompleteSuggestions(before, keyboardType);
}

std::optional<CaretWord> UnifiedKeyboardAutocompleteProvider::caretWord(std::string_view before,
                                                                        KeyboardType keyboardType) {
    return provider_->caretWord(before, keyboardType);
}

void UnifiedKeyboardAutocompleteProvider::reloadDictionary(std::string_view named) {
    provider_->reloadDictionary(named);
}

void UnifiedKeyboardAutocompleteProvider::updateLayout(const LayoutCorrectionData& correction) {
    // Passes the parts on from a const bundle, so the caller's data stays intact, unlike in
    // KeyboardWordProviders::make(), which moves them out.
    provider_->updateLayout(correction.adjacencyNeighbors, correction.layoutRules, correction.reachableLigatures);
}

void UnifiedKeyboardAutocompleteProvider::updateUserWords(const std::set<std::string>& words) {
    provider_->updateUserWords(words);
}

std::optional<std::string> UnifiedKeyboardAutocompleteProvider::userWord(std::string_view readAs) const {
    return provider_->userWord(readAs);
}

// The caller shares ownership of the trie it gets, so it stays alive while held, but it cannot be
// changed through this pointer.
std::shared_ptr<const AutocompleteTrie> UnifiedKeyboardAutocompleteProvider::loadedTrie(std::string_view named) const {
    return provider_->loadedTrie(named);
}

}  // namespace velk
