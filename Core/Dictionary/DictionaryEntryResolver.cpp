/*
 * Normalises the word, finds its index position, turns that into entry keys and decodes the
 * model's value for each key. A word that is no headword gets a second chance through the word
 * trie, whose composed stem is looked up in the same index. When both ways fail the result is
 * empty, not an error.
 */
#include "Core/Dictionary/DictionaryEntryResolver.hpp"

#include "Wordmend/CorrectionSearch.hpp"

#include <string>

namespace velk {
namespace {

constexpr double lengthPenaltyExponent = 2.0;
constexpr int composedLookupResults = 2;

}  // namespace

std::vector<DictionaryEntry> DictionaryEntryResolver::entries(std::string_view word, DictionaryDirection direction,
                                                              const ComposingTrie& composingTrie) const {
    const std::string key = direction.normalizedQuery(word);
    std::optional<std::size_t> position = index.position(key);
    if (!position) {
        // The local shared pointer keeps the trie alive while composedStemPosition uses the raw
        // one. An empty provider counts as having no trie.
        const std::shared_ptr<const AutocompleteTrie> trie = composingTrie ? composingTrie() : nullptr;
        position = composedStemPosition(key, direction, trie.get());
        if (!position) {
            return {};
        }
    }
    std::vector<DictionaryEntry> found;
    for (const std::string& entryKey : index.entryKeys(*position)) {
        const std::optional<std::string> value = model.valueData(entryKey);
        if (!value) {
            // One missing entry does not hide the word's other entries, whereas an entry that
            // fails to decode throws and discards those already found.
            logger->warning("Index key '" + key + "' references missing model entry '" + entryKey + "'");
            continue;
        }
        found.push_back(DictionaryEntry::decode(*value));
    }
    return found;
}

std::optional<std::size_t> DictionaryEntryResolver::composedStemPosition(std::string_view key,
                                                                         DictionaryDirection direction,
                                                                         const AutocompleteTrie* trie) const {
    if (trie == nullptr) {
        return std::nullopt;
    }
    const LookupResult result =
        CorrectionSearch(*trie).lookUp(key, {}, lengthPenaltyExponent, {}, {}, composedLookupResults, {}, {}, {});
    if (!result.composedStem) {
        return std::nullopt;
    }
    for (const ExactMatch& match : result.composedStem->exactMatches) {
        // The trie's word is normalised like the query because the index matches exact bytes; in
        // English "Run" is looked up as "run". The first match that is a headword wins.
        if (const std::optional<std::size_t> position = index.position(direction.normalizedQuery(match.word))) {
            return position;
        }
    }
    return std::nullopt;
}

}  // namespace velk
