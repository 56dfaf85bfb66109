// What the keyboard state asks of an autocomplete provider of one script besides its suggestions: to start
// loading, to follow the selected dictionary and the layout in use, to know the user's words and which one
// a typed text stands for, and to hand over the word trie it has loaded.
#pragma once

#include "Core/Suggestions/AutocompleteProviderProtocol.hpp"
#include "Core/Suggestions/LayoutCorrectionData.hpp"
#include "Wordmend/AutocompleteTrie.hpp"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace velk {

class KeyboardAutocompleteProvider : public AutocompleteProviderProtocol {
public:
    virtual void reloadDictionary(std::string_view named) = 0;
    virtual void updateLayout(const LayoutCorrectionData& correction) = 0;
    virtual void updateUserWords(const std::set<std::string>& words) = 0;
    // The user word the typed text stands for, if any.
    [[nodiscard]] virtual std::optional<std::string> userWord(std::string_view readAs) const = 0;
    // The word trie of the named dictionary once it has loaded, else none. Safe on any thread: the word
    // lookup asks for it from its background work.
    [[nodiscard]] virtual std::shared_ptr<const AutocompleteTrie> loadedTrie(std::string_view named) const = 0;
};

}  // namespace velk
