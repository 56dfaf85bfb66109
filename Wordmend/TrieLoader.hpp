// The reader of the "VLKT" trie files: one forward pass over the bytes, pruning to one dialect, every
// count and span checked against the bytes that remain.
#pragma once

#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/Dialect.hpp"

#include <cstddef>
#include <span>
#include <string_view>

namespace velk {

class TrieLoader {
public:
    // The program that regenerates the trie files, which the refusals name.
    static constexpr std::string_view regenerateCommand = "`trie-builder`";

    // The trie's contents for the dialect; throws AutocompleteError::malformedTrie at the first fault in
    // file order. A file without nodes gives a bare root, which holds no words.
    [[nodiscard]] static AutocompleteTrie::Contents read(std::span<const std::byte> bytes, Dialect dialect,
                                                         std::string_view script);
};

}  // namespace velk
