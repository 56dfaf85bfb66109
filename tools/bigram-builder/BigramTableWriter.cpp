/*
 * Turns columns of successors into one block of little-endian 32-bit numbers, and checks such a
 * block by parsing it again. Writing and checking both go through `entriesOf`, so the filtering
 * and rounding that shape the bytes also shape what the reader is expected to return. The block
 * holds two counts, then a node and an offset for each prior, then the packed entries of the
 * columns in the same order as their priors.
 */
#include "BigramTableWriter.hpp"

#include "Core/Suggestions/BigramTable.hpp"

#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>

namespace velk {
namespace {

constexpr std::uint32_t largestNode = (1U << 20) - 1;

// Takes 64 bits so that a count past 4294967295 throws here instead of being cut short. The low
// byte goes first: 258 becomes 2, 1, 0, 0.
void appendU32(std::string& out, std::uint64_t value) {
    if (value > std::numeric_limits<std::uint32_t>::max()) {
        throw std::runtime_error("a next-word table outgrows its 32-bit fields");
    }
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

std::uint32_t quantised(double probability) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(probability, 0.0, 1.0) * BigramTable::largestQuantum));
}

// The entries of one prior's column, in the order given.
std::vector<std::uint32_t> entriesOf(const std::vector<BigramTableWriter::Successor>& successors) {
    std::vector<std::uint32_t> entries;
    for (const BigramTableWriter::Successor& successor : successors) {
        const std::uint32_t quantum = quantised(successor.probability);
        if (quantum > 0 && successor.nodeIndex <= largestNode) {
            // The node sits above the quantum: node 3 with quantum 5 packs as 3 * probabilitySteps
            // + 5.
            entries.push_back(successor.nodeIndex * BigramTable::probabilitySteps + quantum);
        }
    }
    return entries;
}

}  // namespace

std::string BigramTableWriter::write(const Columns& columns) {
    std::string priors;
    std::string entries;
    std::uint64_t priorCount = 0;
    std::uint64_t entryCount = 0;
    for (const auto& [prior, successors] : columns) {
        const std::vector<std::uint32_t> column = entriesOf(successors);
        if (column.empty()) {
            continue;
        }
        appendU32(priors, prior);
        // Taken before the count grows, this is where the column starts, in entries and not bytes.
        // Columns of 2 and 3 entries start at 0 and 2, and the whole output is 8 + 16 + 20 = 44
        // bytes.
        appendU32(priors, entryCount);
        for (const std::uint32_t entry : column) {
            appendU32(entries, entry);
        }
        ++priorCount;
        entryCount += column.size();
    }
    std::string out;
    appendU32(out, priorCount);
    appendU32(out, entryCount);
    return out + priors + entries;
}

void BigramTableWriter::check(const std::string& bytes, const Columns& columns,
                              std::shared_ptr<const AutocompleteTrie> trie) {
    const BigramTable table = BigramTable::parse(std::as_bytes(std::span(bytes.data(), bytes.size())), trie);
    for (const auto& [prior, successors] : columns) {
        const std::vector<std::uint32_t> expected = entriesOf(successors);
        const std::string word =
            prior == BigramTable::startNodeIndex ? std::string(BigramTable::startWord) : trie->reconstructWord(prior);
        const std::optional<std::vector<BigramTable::Successor>> found = table.successors(word);
        // No successors found counts as zero, which agrees with a prior that `write` left out.
        const std::size_t count = found ? found->size() : 0;
        bool same = count == expected.size();
        for (std::size_t index = 0; same && index < count; ++index) {
            // The probability read back is quantised again, so the comparison is between whole
            // numbers and not doubles.
            same = (*found)[index].nodeIndex * BigramTable::probabilitySteps + quantised((*found)[index].probability) ==
                   expected[index];
        }
        if (!same) {
            throw std::runtime_error("the next-word table reads back " + std::to_string(count) + " successors of '" +
                                     word + "' instead of " + std::to_string(expected.size()));
        }
    }
}

}  // namespace velk
