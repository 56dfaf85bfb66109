// The articles of one dialect's bilingual dictionary: one per English lemma and part of speech, with the
// Read Lexicon's Shavian spellings of the lemma and of its inflected forms, and WordNet's definitions.
#pragma once

#include "WordNet.hpp"

#include "Core/Dictionary/DictionaryEntry.hpp"
#include "Wordmend/Dialect.hpp"
#include "tools/trie-builder/LatinWordLists.hpp"
#include "tools/trie-builder/ReadLexicon.hpp"

#include <string>
#include <vector>

namespace velk {

struct DictionaryArticle {
    // The English lemma as the index writes it (folded apostrophes, lower case): the stem of its key.
    std::string lemmaKey;
    DictionaryEntry entry;
    // The index words of each direction that lead to the article, each once, the lemma's first.
    std::vector<std::string> latinWords;
    std::vector<std::string> shavianWords;
};

class DictionaryArticles {
public:
    // The articles of the Read Lexicon's words that the dialect spells so (a word neither list has belongs
    // to both), ordered by lemma key, then noun, verb, adjective, adverb and words WordNet lacks.
    [[nodiscard]] static std::vector<DictionaryArticle> build(const std::vector<ReadLexiconEntry>& lexicon,
                                                              const WordNet& wordNet, const LatinWordLists& lists,
                                                              Dialect dialect);
    // The IPA of a Shavian spelling from the sounds of its letters; none when it holds anything but letters
    // (a leading namer dot aside).
    [[nodiscard]] static std::optional<std::string> ipa(std::string_view shavian);
};

}  // namespace velk
