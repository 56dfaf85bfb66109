// A dictionary of best weights: per key, the lowest weight recorded. The swipe walk records a state each
// time it reaches one, so this is a flat table with open addressing rather than a node per entry; entries
// stay in the order first recorded.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace velk {

template <class Key>
class BestWeights {
public:
    using Entry = std::pair<Key, double>;

    BestWeights() = default;
    explicit BestWeights(std::size_t room) { reserve(room); }

    void reserve(std::size_t room) {
        entries_.reserve(room);
        if (room * 2 > slots_.size()) {
            rehash(std::max<std::size_t>(16, std::bit_ceil(room * 2)));
        }
    }

    // True when the key is new or the weight strictly lower than the one kept, which it then replaces.
    bool record(const Key& key, double weight) {
        if ((entries_.size() + 1) * 2 > slots_.size()) {
            rehash(std::max<std::size_t>(16, slots_.size() * 2));
        }
        std::size_t slot = home(key);
        while (slots_[slot] != vacant) {
            Entry& entry = entries_[slots_[slot]];
            if (entry.first == key) {
                if (weight < entry.second) {
                    entry.second = weight;
                    return true;
                }
                return false;
            }
            slot = (slot + 1) & (slots_.size() - 1);
        }
        slots_[slot] = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back(key, weight);
        return true;
    }

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] auto begin() const { return entries_.begin(); }
    [[nodiscard]] auto end() const { return entries_.end(); }

private:
    static constexpr std::uint32_t vacant = UINT32_MAX;

    // Spreads the key's hash over the table, since plain indices hash to themselves.
    [[nodiscard]] std::size_t home(const Key& key) const {
        const std::uint64_t mixed = static_cast<std::uint64_t>(std::hash<Key>{}(key)) * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(mixed >> (64 - std::countr_zero(slots_.size())));
    }

    void rehash(std::size_t slotCount) {
        slots_.assign(slotCount, vacant);
        for (std::size_t index = 0; index < entries_.size(); ++index) {
            std::size_t slot = home(entries_[index].first);
            while (slots_[slot] != vacant) {
                slot = (slot + 1) & (slots_.size() - 1);
            }
            slots_[slot] = static_cast<std::uint32_t>(index);
        }
    }

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;
};

}  // namespace velk
