/*
 * Resolves a word by opening the dictionary files anew for each request and handing them to a
 * resolver that lives only for that call. The object itself keeps just the logger, the settings,
 * the trie callback and the resource loader, none of which a request changes.
 */
#include "Core/Dictionary/OnDemandDictionaryLookup.hpp"

#include "Core/Dictionary/DictionaryEntryResolver.hpp"
#include "Core/Dictionary/DictionaryLookup.hpp"

#include <string>
#include <utility>

namespace velk {

OnDemandDictionaryLookup::OnDemandDictionaryLookup(std::shared_ptr<LoggerProtocol> logger,
                                                   std::shared_ptr<const SettingsProvider> settings,
                                                   ComposingTrie composingTrie)
    : OnDemandDictionaryLookup(std::move(logger), std::move(settings), std::move(composingTrie),
                               BundleResourceLoader()) {}

OnDemandDictionaryLookup::OnDemandDictionaryLookup(std::shared_ptr<LoggerProtocol> logger,
                                                   std::shared_ptr<const SettingsProvider> settings,
                                                   ComposingTrie composingTrie, BundleResourceLoader resources)
    : logger_(std::move(logger)),
      settings_(std::move(settings)),
      composingTrie_(std::move(composingTrie)),
      resources_(std::move(resources)) {}

std::vector<DictionaryEntry> OnDemandDictionaryLookup::entries(std::string_view word,
                                                               DictionaryDirection direction) const {
    // Read once per request, so a changed setting takes effect at the next call, and the files and
    // the trie callback below use the same dictionary even if the setting changes meanwhile.
    const UserSettings::Dictionary dictionary = settings_->selectedDictionary();
    const std::string_view dialect = dialectCode(dictionary);
    DictionaryLookup::DirectionData files = DictionaryLookup::DirectionData::open(direction, dialect, resources_);
    const DictionaryEntryResolver resolver{std::move(files.index), std::move(files.model), logger_};
    // The trie is asked for only when the resolver calls this. A host that passed an empty
    // function yields a null trie here, where calling it would throw std::bad_function_call.
    return resolver.entries(word, direction, [&]() -> std::shared_ptr<const AutocompleteTrie> {
        return composingTrie_ ? composingTrie_(direction, dictionary) : nullptr;
    });
}

std::shared_ptr<AutocompleteTrie> OnDemandDictionaryLookup::buildQueryTrie(DictionaryDirection direction,
                                                                           UserSettings::Dictionary dictionary) {
    return DictionaryLookup::queryTrie(direction, dictionary, std::make_shared<BundleResourceLoader>());
}

}  // namespace velk
