// The Latin words of the trie: Debian's British and American lists, with language-model frequencies.
#pragma once

#include "LatinWordLists.hpp"
#include "TrieFileWriter.hpp"
#include "WordFrequency.hpp"

#include <string_view>
#include <vector>

namespace velk {

class LatinWordSource {
public:
    // One word per listed spelling worth suggesting, in spelling order. The model is lower case: a
    // capitalised spelling whose lower-case twin is also suggested (May, Bill, US) gets the floor, so that the
    // twin keeps the model's count.
    [[nodiscard]] static std::vector<DialectWord> words(const LatinWordLists& lists,
                                                        const PhraseProbability& probability);
    // Single letters are list entries rather than words, except "a" and "I".
    [[nodiscard]] static bool isSuggested(std::string_view word);
};

}  // namespace velk
