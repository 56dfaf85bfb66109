// The word trie of one script and dialect: loaded from the script's trie file or built from a word list,
// then only read (by any number of threads at once, without a lock).
#pragma once

#include "Wordmend/Dialect.hpp"
#include "Wordmend/ResourceLoading.hpp"
#include "Wordmend/TrieNode.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velk {

class AutocompleteTrie {
public:
    static constexpr std::uint32_t rootIndex = 0;

    // An edge from a stem node to a graft root: the graft root's words continue the stem.
    struct Mount {
        std::uint32_t stem = 0;
        std::uint32_t graftRoot = 0;

        bool operator==(const Mount&) const = default;
    };

    // The log price (natural logarithm in thousandths) of every mount of the loaded dialect.
    class MountLogPrices {
    public:
        MountLogPrices() = default;
        // Stable-sorted by mount, so of two prices for one mount the first given wins.
        explicit MountLogPrices(std::vector<std::pair<Mount, std::int32_t>> prices);

        [[nodiscard]] std::optional<std::int32_t> operator[](Mount mount) const;
        [[nodiscard]] bool empty() const { return keys_.empty(); }
        [[nodiscard]] std::size_t size() const { return keys_.size(); }
        // Stem in the high 32 bits, graft root in the low 32, ascending; parallel to logPrices().
        [[nodiscard]] const std::vector<std::uint64_t>& keys() const { return keys_; }
        [[nodiscard]] const std::vector<std::int32_t>& logPrices() const { return logPrices_; }

        bool operator==(const MountLogPrices&) const = default;

    private:
        std::vector<std::uint64_t> keys_;
        std::vector<std::int32_t> logPrices_;
    };

    // A node reached by walking a typed text, spelled with the trie's own letters (its case, its markers).
    struct Reached {
        struct Stem {
            std::uint32_t index = 0;
            std::string spelled;

            bool operator==(const Stem&) const = default;
        };

        std::uint32_t index = 0;
        std::string spelled;
        std::optional<Stem> stem;  // set once the walk has passed through a mount

        bool operator==(const Reached&) const = default;
    };

    // A stored spelling that matches a typed word.
    struct StoredWord {
        std::string word;
        std::int64_t frequency = 0;

        bool operator==(const StoredWord&) const = default;
    };

    // A composed word (a stem followed by a grafted ending) that spells a typed word.
    struct ComposedEntry {
        std::string surface;
        std::size_t endingLength = 0;  // characters (grapheme clusters) of the ending

        bool operator==(const ComposedEntry&) const = default;
    };

    struct Suggestions {
        std::vector<std::string> completions;
        bool isValidWord = false;

        bool operator==(const Suggestions&) const = default;
    };

    // One word of a list to build from; frequencies outside 0 to 4294967295 are skipped.
    struct Entry {
        std::string word;
        std::int64_t frequency = 0;

        bool operator==(const Entry&) const = default;
    };

    // Everything a load or a build produces, adopted by the trie in one step.
    struct Contents {
        std::vector<TrieNode> nodes;
        std::vector<std::uint32_t> childPool;
        std::vector<std::uint32_t> completionPool;
        std::vector<std::uint32_t> graftRootIndices;  // ascending
        std::vector<bool> graftRoots;                 // per node
        std::vector<bool> mountedSuffixNodes;         // per node: inside a graft subtree, graft roots included
        MountLogPrices mountLogPrices;
    };

    // An empty, unbuilt trie that will find its file through the given resources.
    explicit AutocompleteTrie(std::unique_ptr<const ResourceLoading> resources);
    AutocompleteTrie(const AutocompleteTrie&) = delete;
    AutocompleteTrie& operator=(const AutocompleteTrie&) = delete;

    // Loads "<script>-trie.bin" pruned to one dialect. Throws AutocompleteError (dictionaryNotFound,
    // malformedTrie) or files::FileError; on failure the trie stays as it was.
    void build(std::string_view script, Dialect dialect);
    // Parses the bytes of a trie file for one dialect and, when they pass every check, adopts them.
    void read(std::span<const std::byte> bytes, Dialect prunedTo, std::string_view script);
    // Replaces the contents by a trie of these words, with baked completions. Entries holding a character
    // without a code or a frequency out of range are skipped; children differ in their code, so no node
    // outgrows its child count.
    void build(const std::vector<Entry>& entries);

    [[nodiscard]] bool isBuilt() const { return isBuilt_; }
    // The sum over word nodes of max(frequency, 2), set when a build finishes.
    [[nodiscard]] std::optional<std::uint64_t> cachedTotalWordFrequency() const { return cachedTotalWordFrequency_; }

    [[nodiscard]] std::span<const TrieNode> nodes() const { return contents_.nodes; }
    [[nodiscard]] const TrieNode& node(std::uint32_t index) const { return contents_.nodes[index]; }
    [[nodiscard]] std::size_t nodeCount() const { return contents_.nodes.size(); }
    [[nodiscard]] std::span<const std::uint32_t> completionPool() const { return contents_.completionPool; }
    [[nodiscard]] const std::vector<std::uint32_t>& graftRootIndices() const { return contents_.graftRootIndices; }
    [[nodiscard]] bool isGraftRoot(std::uint32_t index) const {
        return index < contents_.graftRoots.size() && contents_.graftRoots[index];
    }
    [[nodiscard]] bool isMountedSuffixNode(std::uint32_t index) const;
    [[nodiscard]] const MountLogPrices& mountLogPrices() const { return contents_.mountLogPrices; }
    // Bytes held by the loaded trie (nodes, pools, sets), for comparing with the file size.
    [[nodiscard]] std::size_t memoryFootprint() const;

    // Lookups; each gives an empty result or none on an unbuilt trie.

    // At most two completions of the prefix (the words it spells first, then baked completions, each by
    // frequency); an empty prefix gives every baked completion of the root.
    [[nodiscard]] Suggestions suggestions(std::string_view prefix) const;
    // The node of exactly this word, in its stored case, without markers or apostrophe folding.
    [[nodiscard]] std::optional<std::uint32_t> wordNodeIndex(std::string_view word) const;
    [[nodiscard]] bool isResidentWord(std::uint32_t index) const;
    // The word spelled by the path from the root to the node.
    [[nodiscard]] std::string reconstructWord(std::uint32_t index) const;
    // The stored spellings that the word reaches (any letter's case, a leading marker), by frequency.
    [[nodiscard]] std::vector<StoredWord> exactMatchEntries(std::string_view word) const;
    // The composed words (stem word plus grafted ending) that spell the word.
    [[nodiscard]] std::vector<ComposedEntry> composedEntries(std::string_view word) const;
    // Calls back with every word and its log frequency; composed words take their mount's price.
    // Calling it on an unbuilt trie stops the program.
    void forEachWord(const std::function<void(std::string_view word, double logFrequency)>& callback) const;

    // Helpers of the correction search and the swipe walk. Node indices must come from the trie.

    [[nodiscard]] std::span<const std::uint32_t> children(std::uint32_t index) const {
        const TrieNode& parent = contents_.nodes[index];
        return std::span<const std::uint32_t>(contents_.childPool).subspan(parent.childStart, parent.childCount);
    }
    // The codes of the node's children, parallel to children(): scanning them reads no child node.
    [[nodiscard]] std::span<const std::uint8_t> childCodes(std::uint32_t index) const {
        const TrieNode& parent = contents_.nodes[index];
        return std::span<const std::uint8_t>(childCodePool_).subspan(parent.childStart, parent.childCount);
    }
    [[nodiscard]] std::span<const std::uint32_t> bakedCompletions(std::uint32_t index) const;
    // The first child, in child order, spelled by the character (a grapheme cluster).
    [[nodiscard]] std::optional<std::uint32_t> childIndex(std::uint32_t index, std::string_view character) const;
    // The children with the first code, then those with the second, each in child order.
    [[nodiscard]] std::vector<std::uint32_t> childIndices(std::uint32_t index, std::optional<std::uint8_t> code,
                                                          std::optional<std::uint8_t> caseSwap) const;
    // The spelling followed by the characters on the path from the ancestor (excluded) down to the node.
    [[nodiscard]] std::string surface(std::uint32_t index, std::uint32_t ancestor, std::string_view spelling) const;
    // The same characters appended to the text, which keeps its storage.
    void appendPath(std::uint32_t index, std::uint32_t ancestor, std::string& text) const;
    // Every place the text reaches from the root and the marker seeds, letter case aside; through mounts
    // priced in the loaded dialect when crossingMounts is set.
    [[nodiscard]] std::vector<Reached> nodesReached(std::string_view text, bool crossingMounts) const;
    // The places below the namer dot and below the acrophony dot with its word joiner, in that order.
    [[nodiscard]] std::vector<Reached> dotPrefixSkipSeeds() const;
    // By descending frequency; equal frequencies keep their order.
    [[nodiscard]] std::vector<std::uint32_t> rankByFrequency(std::vector<std::uint32_t> indices) const;

    // Apostrophes: U+2019, U+2018, U+201B and U+02BC fold to U+0027.
    static constexpr char32_t foldedApostrophes[] = {U'\u2019', U'\u2018', U'\u201B', U'\u02BC'};
    [[nodiscard]] static std::string foldingApostrophes(std::string_view text);
    // The first folded apostrophe the text holds; a plain U+0027 is no style.
    [[nodiscard]] static std::optional<char32_t> apostropheStyle(std::string_view text);
    // The text with every U+0027 written as the style.
    [[nodiscard]] static std::string renderingApostrophes(std::string_view text, char32_t style);

private:
    void adopt(Contents contents);

    std::unique_ptr<const ResourceLoading> resources_;
    Contents contents_;
    std::vector<std::uint8_t> childCodePool_;  // the code of every child in the child pool
    bool isBuilt_ = false;
    std::optional<std::uint64_t> cachedTotalWordFrequency_;
};

}  // namespace velk

template <>
struct std::hash<velk::AutocompleteTrie::Mount> {
    std::size_t operator()(const velk::AutocompleteTrie::Mount& mount) const noexcept {
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(mount.stem) << 32) | mount.graftRoot);
    }
};
