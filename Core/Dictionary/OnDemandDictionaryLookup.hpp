// The entries of one word, read straight from the selected dialect's dictionary files on every request and
// kept by nobody afterwards: for rare lookups the user asks for, where holding the dictionary costs more.
#pragma once

#include "Core/Dictionary/DictionaryDirection.hpp"
#include "Core/Dictionary/DictionaryEntry.hpp"
#include "Core/Services/BundleResourceLoader.hpp"
#include "Core/Services/LoggerProtocol.hpp"
#include "Core/Settings/SettingsProvider.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Wordmend/AutocompleteTrie.hpp"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace velk {

// Requests are independent and take no lock, so they may run on any thread.
class OnDemandDictionaryLookup {
public:
    // The word trie of a direction's script that the host already holds, or none; called from the
    // request's thread, only for a word that is no headword.
    using ComposingTrie =
        std::function<std::shared_ptr<const AutocompleteTrie>(DictionaryDirection, UserSettings::Dictionary)>;

    // Finds the dictionary files in the core library's bundles.
    OnDemandDictionaryLookup(std::shared_ptr<LoggerProtocol> logger, std::shared_ptr<const SettingsProvider> settings,
                             ComposingTrie composingTrie);
    // Finds them in these bundles instead.
    OnDemandDictionaryLookup(std::shared_ptr<LoggerProtocol> logger, std::shared_ptr<const SettingsProvider> settings,
                             ComposingTrie composingTrie, BundleResourceLoader resources);

    // Opens the direction's three files for the selected dialect, checks the model against its offsets and
    // resolves the word. Throws DictionaryError::resourceNotFound naming a missing file, the readers' errors
    // and the entry decoding errors.
    [[nodiscard]] std::vector<DictionaryEntry> entries(std::string_view word, DictionaryDirection direction) const;

    // A trie of the direction's query script, for a host that holds none; throws its load errors.
    [[nodiscard]] static std::shared_ptr<AutocompleteTrie> buildQueryTrie(DictionaryDirection direction,
                                                                          UserSettings::Dictionary dictionary);

private:
    std::shared_ptr<LoggerProtocol> logger_;
    std::shared_ptr<const SettingsProvider> settings_;
    ComposingTrie composingTrie_;
    BundleResourceLoader resources_;
};

}  // namespace velk
