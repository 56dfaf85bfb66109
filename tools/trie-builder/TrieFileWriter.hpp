// Writes the words of one script, with their dialects and frequencies, as a "VLKT" trie file: the best
// completions of every dialect baked into each node, and shared word endings grafted where that makes the
// file smaller without losing a frequency.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velk {

struct DialectWord {
    std::string spelling;
    std::uint8_t mask = 1;  // dialect mask: universal (1), gb (2), us (4)
    std::uint32_t frequency = 0;

    bool operator==(const DialectWord&) const = default;
};

class TrieFileWriter {
public:
    struct Statistics {
        std::size_t words = 0;         // distinct spellings written
        std::size_t skippedWords = 0;  // spellings with a character the trie alphabet lacks
        std::size_t nodes = 0;
        std::size_t graftRoots = 0;
        std::size_t mounts = 0;
        std::size_t composedWords = 0;  // words reached only through a mount
    };
    struct Output {
        std::string bytes;
        Statistics statistics;
    };

    // Duplicate spellings merge: their masks join and the higher frequency stays. Each node bakes the
    // completions that the in-memory builder gives it for the gb words and for the us words; the universal
    // load keeps those the two share. Only endings whose words all have the floor frequency are grafted, so
    // each composed word keeps its frequency exactly.
    [[nodiscard]] static Output write(const std::vector<DialectWord>& words);
};

}  // namespace velk
