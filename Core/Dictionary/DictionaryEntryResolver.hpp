// Turns a looked-up word into its dictionary entries for one direction: through the index when the word is
// a headword, else through the stem the word trie reads it as composed from.
#pragma once

#include "Core/Dictionary/DictionaryDirection.hpp"
#include "Core/Dictionary/DictionaryEntry.hpp"
#include "Core/Dictionary/DictionaryIndexTable.hpp"
#include "Core/Dictionary/FlatJSONObjectFile.hpp"
#include "Core/Services/LoggerProtocol.hpp"
#include "Wordmend/AutocompleteTrie.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace velk {

struct DictionaryEntryResolver {
    // The word trie of the direction's script, asked for only when the word is no headword; it may throw
    // and may have none.
    using ComposingTrie = std::function<std::shared_ptr<const AutocompleteTrie>()>;

    DictionaryIndexTable index;
    FlatJSONObjectFile model;
    std::shared_ptr<LoggerProtocol> logger;

    // The entries of the word's entry keys in index order; a key the model lacks is logged as a warning
    // and skipped. Throws the trie provider's error, the model's missingOffsetTable and spanOutOfBounds,
    // and json::DecodingError for an entry that does not decode; nothing is returned with an error.
    [[nodiscard]] std::vector<DictionaryEntry> entries(std::string_view word, DictionaryDirection direction,
                                                       const ComposingTrie& composingTrie) const;

private:
    [[nodiscard]] std::optional<std::size_t> composedStemPosition(std::string_view key, DictionaryDirection direction,
                                                                  const AutocompleteTrie* trie) const;
};

}  // namespace velk
