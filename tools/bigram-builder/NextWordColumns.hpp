// The next-word columns of one dictionary trie from the language model's word pairs: each English word
// stands for its trie words (a Latin word itself, a Shavian word through its Read Lexicon spellings).
#pragma once

#include "BigramTableWriter.hpp"

#include "Wordmend/AutocompleteTrie.hpp"

#include <functional>
#include <string>
#include <vector>

namespace velk {

struct WordPair {
    std::string first;  // "<s>" for the start of a sentence
    std::string second;
    double probability = 0;  // of the second word after the first
};

class NextWordColumns {
public:
    // The trie words a lower-case English word stands for.
    using Spellings = std::function<std::vector<std::string>(const std::string& word)>;
    // The probability of a lower-case English word on its own.
    using WordProbability = std::function<double(const std::string& word)>;

    // When several English words share a prior's spelling, its successors' probabilities are the pairs'
    // joint probabilities over the words' own, so the column stays a distribution; a word with several
    // spellings shares its weight among them. Each column keeps its `limit` most likely successors.
    [[nodiscard]] static BigramTableWriter::Columns build(const std::vector<WordPair>& pairs,
                                                          const AutocompleteTrie& trie, const Spellings& spellings,
                                                          const WordProbability& probability, std::size_t limit);
};

}  // namespace velk
