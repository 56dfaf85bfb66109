// One node of a word trie as the loader lays it out: small and fixed-size, its children and baked
// completions being slices of the trie's two shared pools.
#pragma once

#include <cstdint>

namespace velk {

struct TrieNode {
    std::uint32_t parent = 0;      // as stored in the file; the root's is never followed
    std::uint32_t frequency = 0;   // in the loaded dialect; 0 for no word and under graft roots
    std::uint32_t childStart = 0;  // first index in the child pool
    std::uint32_t completionStart = 0;
    std::uint16_t childCount = 0;
    std::uint8_t completionCount = 0;
    std::uint8_t code = 0;  // TrieAlphabet code of the edge from the parent; 0 only for the root
    bool isWord = false;    // a word of the loaded dialect ends here

    bool operator==(const TrieNode&) const = default;
};

}  // namespace velk
