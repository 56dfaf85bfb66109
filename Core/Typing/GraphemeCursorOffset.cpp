#include "Core/Typing/GraphemeCursorOffset.hpp"

#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace velk {

std::ptrdiff_t GraphemeCursorOffset::utf16Offset(std::ptrdiff_t clusters,
                                                 std::optional<std::string_view> textBeforeCursor,
                                                 std::optional<std::string_view> textAfterCursor) {
    if (clusters > 0) {
        const std::vector<std::string> after = text::graphemes(textAfterCursor.value_or(std::string_view{}));
        const std::size_t count = std::min(static_cast<std::size_t>(clusters), after.size());
        std::size_t units = 0;
        for (std::size_t i = 0; i < count; ++i) {
            units += text::utf16Length(after[i]);
        }
        return static_cast<std::ptrdiff_t>(units);
    }
    if (clusters < 0) {
        // Negated in unsigned arithmetic, which is defined for the most negative count too.
        const std::size_t count = 0 - static_cast<std::size_t>(clusters);
        const std::string tail = text::lastGraphemes(textBeforeCursor.value_or(std::string_view{}), count);
        return -static_cast<std::ptrdiff_t>(text::utf16Length(tail));
    }
    return 0;
}

}  // namespace velk
