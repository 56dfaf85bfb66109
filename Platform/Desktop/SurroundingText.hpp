// The text around the caret as an IBus client reports it (a window of its choosing, positions in code
// points), read and edited in UTF-16 units as the server counts them. Locations are relative to the
// window's start.
#pragma once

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
    // What IBus deletes around the caret: `offset` code points from the caret (negative: before it),
    // `count` code points from there.
    struct Deletion {
        int offset = 0;
        unsigned count = 0;
        bool operator==(const Deletion&) const = default;
    };

    // Positions past the end of the text are read as its end.
    SurroundingText(std::string_view utf8, unsigned cursor, unsigned anchor);

    // The selection (an empty range at the caret when nothing is selected).
    [[nodiscard]] Range selectedRange() const;
    // The units of the range, so a range that cuts a surrogate pair gives its half; none past the end.
    [[nodiscard]] std::optional<std::u16string> text(Range range) const;
    // The deletion that removes the range; none when it reaches past the text or cuts a code point, since
    // IBus can delete only whole code points.
    [[nodiscard]] std::optional<Deletion> deletion(Range range) const;

private:
    // The code point that begins at the unit offset; none inside a pair or past the end.
    [[nodiscard]] std::optional<std::size_t> codePointAt(std::size_t unit) const;

    std::u16string units_;
    std::size_t cursor_ = 0;  // in units
    std::size_t anchor_ = 0;
    std::size_t cursorCodePoint_ = 0;
};

}  // namespace velk
