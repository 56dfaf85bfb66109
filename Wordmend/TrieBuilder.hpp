// Building a trie in memory from a word list, with the best completions baked into every node.
#pragma once

#include "Wordmend/AutocompleteTrie.hpp"

#include <vector>

namespace velk {

class TrieBuilder {
public:
    TrieBuilder() = delete;

    // The root keeps its 3 best completions and every other node its 2 best, a word at depth k scoring its
    // frequency times 0.9^k. Entries that cannot be stored (a character without a code, a frequency out of
    // range) are skipped.
    [[nodiscard]] static AutocompleteTrie::Contents build(const std::vector<AutocompleteTrie::Entry>& entries);
};

}  // namespace velk
