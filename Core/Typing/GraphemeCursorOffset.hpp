#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velk {

class GraphemeCursorOffset {
public:
    GraphemeCursorOffset() = delete;

    // The UTF-16 offset that moves the caret by a signed number of grapheme clusters: forwards over the text
    // after the caret, backwards over the text before it, stopping early at either end. Absent texts are empty.
    [[nodiscard]] static std::ptrdiff_t utf16Offset(std::ptrdiff_t clusters,
                                                    std::optional<std::string_view> textBeforeCursor,
                                                    std::optional<std::string_view> textAfterCursor);
};

}  // namespace velk
