#pragma once

#include "Wordmend/AutocompleteTrie.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace velk {

// A place in the word trie: a node, and the mount that led into it when it lies inside a grafted ending.
struct TrieSpot {
    std::uint32_t nodeIndex = AutocompleteTrie::rootIndex;
    std::optional<AutocompleteTrie::Mount> mount;

    bool operator==(const TrieSpot&) const = default;
};

}  // namespace velk

template <>
struct std::hash<velk::TrieSpot> {
    std::size_t operator()(const velk::TrieSpot& spot) const noexcept {
        std::size_t hash = std::hash<std::uint32_t>{}(spot.nodeIndex);
        if (spot.mount) {
            hash ^= std::hash<velk::AutocompleteTrie::Mount>{}(*spot.mount) * 0x9E3779B97F4A7C15ULL;
        }
        return hash;
    }
};
