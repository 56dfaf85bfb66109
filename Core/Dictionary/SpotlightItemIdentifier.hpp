// The compact name of one dictionary headword in the desktop's search index: its direction and its place
// in that direction's index, as "e:42" or "s:7".
#pragma once

#include "Core/Dictionary/DictionaryDirection.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

struct SpotlightItemIdentifier {
    // The version of the encoding.
    static constexpr int scheme = 1;

    DictionaryDirection direction;
    std::int64_t position = 0;

    // None for a text that is not a direction tag, ":" and a position that is not negative.
    [[nodiscard]] static std::optional<SpotlightItemIdentifier> decoded(std::string_view encoded);
    [[nodiscard]] std::string encoded() const;

    bool operator==(const SpotlightItemIdentifier&) const = default;
};

}  // namespace velk
