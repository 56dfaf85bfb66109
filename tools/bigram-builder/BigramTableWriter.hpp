// Lays out a next-word table as the next-word reader takes it, and checks the bytes by reading them back.
#pragma once

#include "Wordmend/AutocompleteTrie.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velk {

class BigramTableWriter {
public:
    struct Successor {
        std::uint32_t nodeIndex = 0;
        double probability = 0;
    };
    // Prior node index (the sentence start's being BigramTable::startNodeIndex) to its successors, most
    // likely first.
    using Columns = std::map<std::uint32_t, std::vector<Successor>>;

    // The file's bytes: priors in ascending node order, probabilities quantised to twelve bits. Successors
    // whose probability rounds to 0, or whose node does not fit the entry's twenty bits, are left out, and so
    // is a prior left without successors.
    [[nodiscard]] static std::string write(const Columns& columns);
    // Parses the bytes over the trie and checks that every prior's word finds exactly the successors
    // written for it; throws std::runtime_error (or the reader's error) at the first difference.
    static void check(const std::string& bytes, const Columns& columns, std::shared_ptr<const AutocompleteTrie> trie);
};

}  // namespace velk
