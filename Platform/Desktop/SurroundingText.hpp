// The text around the caret as an IBus client reports it (a window of its choosing, positions in the
// client's count), read and edited in UTF-16 units as the server counts them. Locations are relative to the
// window's start.
#pragma once

#include "Platform/Desktop/TextCount.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

class SurroundingText {
public:
    struct Range {
        std::size_t location = 0;
        std::size_t length = 0;
        bool operator==(const Range&) const = default;
    };
    // What IBus deletes around the caret, in the client's count: `offset` from the caret (negative: before
    // it), `count` from there.
    struct Deletion {
        int offset = 0;
        unsigned count = 0;
        bool operator==(const Deletion&) const = default;
    };

    // Positions past the end of the text are read as its end.
    SurroundingText(std::string_view utf8, unsigned cursor, unsigned anchor, TextCount count);

    // The unit offset of a position in that count; none past the end, or inside a surrogate pair.
    [[nodiscard]] static std::optional<std::size_t> unitOffset(std::u16string_view units, std::size_t position,
                                                               TextCount count);

    // The selection (an empty range at the caret when nothing is selected).
    [[nodiscard]] Range selectedRange() const;
    // Where the caret is, the selection's moving end.
    [[nodiscard]] std::size_t cursor() const { return cursor_; }
    // The units of the range, so a range that cuts a surrogate pair gives its half; none past the end.
    [[nodiscard]] std::optional<std::u16string> text(Range range) const;
    // The deletion that removes the range; none when it reaches past the text or cuts a code point, since
    // IBus can delete only whole code points.
    [[nodiscard]] std::optional<Deletion> deletion(Range range) const;

private:
    // The position of the unit offset in the client's count; none inside a pair or past the end.
    [[nodiscard]] std::optional<std::size_t> positionAt(std::size_t unit) const;

    std::u16string units_;
    TextCount count_;
    std::size_t cursor_ = 0;  // in units
    std::size_t anchor_ = 0;
};

}  // namespace velk
