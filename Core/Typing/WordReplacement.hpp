#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velk {

// An edit of the text before the caret: delete some grapheme clusters, then insert a text.
struct WordReplacement {
    std::size_t deleteBackwardCount = 0;
    std::string insert;

    // True when the text already ends with what the edit would leave: its last deleteBackwardCount
    // clusters are exactly the scalars of insert (no canonical equivalence).
    [[nodiscard]] bool leavesUnchanged(std::string_view textEndingWith) const;

    bool operator==(const WordReplacement&) const = default;
};

}  // namespace velk
