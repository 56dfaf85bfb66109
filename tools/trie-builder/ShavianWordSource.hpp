// The Shavian words of the trie: the Read Lexicon's spellings with the dialects and frequencies of the
// Latin words they spell.
#pragma once

#include "LatinWordLists.hpp"
#include "ReadLexicon.hpp"
#include "TrieFileWriter.hpp"
#include "WordFrequency.hpp"

#include <vector>

namespace velk {

class ShavianWordSource {
public:
    // One word per spelling, in spelling order. A spelling is a dialect's when all its Latin words are listed
    // for that dialect only and the other dialect lists no spelling variant of them (colour, color); a Latin
    // word in neither list, or a phrase, is universal. Its probability is the sum over the distinct Latin
    // words it spells, so homophones add up.
    [[nodiscard]] static std::vector<DialectWord> words(const std::vector<ReadLexiconEntry>& lexicon,
                                                        const LatinWordLists& lists,
                                                        const PhraseProbability& probability);
};

}  // namespace velk
