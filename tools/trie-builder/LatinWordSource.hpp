// The Latin words of the trie: Debian's British and American lists, with language-model frequencies.
#pragma once

#include "LatinWordLists.hpp"
#include "TrieFileWriter.hpp"
#include "UnsuggestedWords.hpp"
#include "WordFrequency.hpp"

#include <string_view>
#include <vector>

namespace velk {

class LatinWordSource {
public:
    // One word per listed spelling worth suggesting, in spelling order: single letters are list entries
    // rather than words, except "a" and "I", and unsuggested words are left out. The model is lower case: a
    // capitalised spelling whose lower-case twin is also suggested (May, Bill, US) gets the floor, so that the
    // twin keeps the model's count.
    [[nodiscard]] static std::vector<DialectWord> words(const LatinWordLists& lists,
                                                        const UnsuggestedWords& unsuggested,
                                                        const PhraseProbability& probability);
};

}  // namespace velk
