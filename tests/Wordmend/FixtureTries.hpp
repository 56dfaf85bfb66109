// Small tries for the tests of the correction walk and search: one built from words, and one with a shared
// ending grafted onto two stems (a word list cannot make grafts, so that one is written as a file).
#pragma once

#include "Wordmend/AutocompleteTrie.hpp"
#include "fixtures/trie/TrieFileBytes.hpp"

#include <memory>
#include <vector>

namespace velk::testing {

// "walk" (node 4, frequency 100) and "talk" (node 8, 50) share the ending "ing" (graft root 9, word 11).
// The mount under "walk" is priced 3.000 in every dialect; the one under "talk" only in American English,
// so a British trie cannot inflect "talk".
inline std::unique_ptr<AutocompleteTrie> graftedTrie(Dialect dialect = Dialect::gb) {
    constexpr std::uint8_t universalMask = 1;
    TrieFileBytes file;
    const std::uint32_t walk = file.addWord({"w", "a", "l", "k"}, universalMask, {{0, 100}});
    const std::uint32_t talk = file.addWord({"t", "a", "l", "k"}, universalMask, {{0, 50}});
    const std::uint32_t graftRoot = file.add(walk, "i", 0, {{0, 3000}});
    file.nodes[talk].children.push_back({graftRoot, 0, {{2, 2500}}});
    file.add(file.add(graftRoot, "n"), "g", universalMask);
    file.graftRoots.push_back({graftRoot, 1});

    auto trie = std::make_unique<AutocompleteTrie>(nullptr);
    trie->read(file.bytes(), dialect, "latin");
    return trie;
}

inline std::unique_ptr<AutocompleteTrie> trieOf(const std::vector<AutocompleteTrie::Entry>& entries) {
    auto trie = std::make_unique<AutocompleteTrie>(nullptr);
    trie->build(entries);
    return trie;
}

}  // namespace velk::testing
