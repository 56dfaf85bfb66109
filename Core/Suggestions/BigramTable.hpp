// The next-word table of one word trie: for each listed word (or the start of a sentence), the words that
// tend to follow it with a quantised probability. It stores the trie's node indices, so it is only
// meaningful with the trie it was built from.
#pragma once

#include "Platform/Foundation/Error.hpp"
#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/ResourceLoading.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

// A next-word file that cannot be read as a table; the message says where it went wrong.
class BigramTableError : public Error {
public:
    enum class Kind { malformed };

    [[nodiscard]] static BigramTableError malformed(std::string message);

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] const std::string& message() const { return message_; }

    bool operator==(const BigramTableError& other) const { return kind_ == other.kind_ && message_ == other.message_; }

private:
    BigramTableError(Kind kind, std::string message);

    Kind kind_;
    std::string message_;
};

class BigramTable {
public:
    // The prior that stands for the start of a sentence, looked up by startWord.
    static constexpr std::uint32_t startNodeIndex = 0xFFFFFFFF;
    static constexpr std::string_view startWord = "<START>";
    // An entry holds the successor's node in its upper 20 bits and the probability in its lower 12.
    static constexpr std::uint32_t probabilitySteps = 4096;
    static constexpr double largestQuantum = 4095.0;

    struct Successor {
        std::uint32_t nodeIndex = 0;
        double probability = 0;

        bool operator==(const Successor&) const = default;
    };

    // Finds "bigram-<dictionary>.bin" through the resources and parses it over the trie. Throws
    // DictionaryError (no such file), files::FileError (unreadable) or BigramTableError (malformed).
    [[nodiscard]] static BigramTable load(std::string_view dictionary, std::shared_ptr<const AutocompleteTrie> trie,
                                          const ResourceLoading& resources);
    // The same through the core library's bundles.
    [[nodiscard]] static BigramTable load(std::string_view dictionary, std::shared_ptr<const AutocompleteTrie> trie);
    // The table the bytes of a next-word file hold; throws BigramTableError at the first fault.
    [[nodiscard]] static BigramTable parse(std::span<const std::byte> bytes,
                                           std::shared_ptr<const AutocompleteTrie> trie);

    // The successors of a word of the trie (in its stored spelling) or of startWord, in file order, less
    // those whose node is no longer a word of the trie; none when the word lists no such successor.
    [[nodiscard]] std::optional<std::vector<Successor>> successors(std::string_view word) const;

    [[nodiscard]] const std::shared_ptr<const AutocompleteTrie>& trie() const { return trie_; }
    [[nodiscard]] const std::vector<std::uint32_t>& entries() const { return entries_; }
    [[nodiscard]] const std::vector<std::uint32_t>& priorNodeIndices() const { return priorNodeIndices_; }
    [[nodiscard]] const std::vector<std::uint64_t>& columnStarts() const { return columnStarts_; }

private:
    BigramTable(std::shared_ptr<const AutocompleteTrie> trie, std::vector<std::uint32_t> entries,
                std::vector<std::uint32_t> priorNodeIndices, std::vector<std::uint64_t> columnStarts);

    std::shared_ptr<const AutocompleteTrie> trie_;
    std::vector<std::uint32_t> entries_;
    std::vector<std::uint32_t> priorNodeIndices_;
    std::vector<std::uint64_t> columnStarts_;
};

}  // namespace velk
