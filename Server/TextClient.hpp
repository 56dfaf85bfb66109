// The client application's text as the server sees it. IBus stands behind it in the program, an
// in-process client in tests. Every position and length is in UTF-16 units (every Shavian letter takes
// two); an IBus client converts the code points of its surrounding text at its own edge.
#pragma once

#include "Core/Appearance/Rect.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

class ClientPace;

// Main thread only. A client answers from what it reports at the moment of the call, which may lag
// behind what it was sent.
class TextClient {
public:
    struct Range {
        std::size_t location = 0;
        std::size_t length = 0;
        bool operator==(const Range&) const = default;
    };

    TextClient() = default;
    TextClient(const TextClient&) = delete;
    TextClient& operator=(const TextClient&) = delete;
    virtual ~TextClient() = default;

    // What the server has learned of this client; it outlives every key.
    [[nodiscard]] virtual ClientPace& pace() = 0;
    // The selection, an empty range at the caret when nothing is selected; none when the client reports
    // no text.
    [[nodiscard]] virtual std::optional<Range> selectedRange() = 0;
    // The units of the range as they stand, so a range that cuts a surrogate pair gives its half; none
    // when the client cannot give that range.
    [[nodiscard]] virtual std::optional<std::u16string> text(Range range) = 0;
    // Puts the text in place of the range; with none, in place of the selection. A client may ignore the
    // range and insert at its caret.
    virtual void insertText(std::string_view text, std::optional<Range> replacing) = 0;
    // The screen rectangle of the range's first line; a client that knows only its caret gives the caret's.
    [[nodiscard]] virtual std::optional<Rect> firstRect(Range range) = 0;
    // The screen rectangle of the caret's line.
    [[nodiscard]] virtual std::optional<Rect> caretLineRect() = 0;
};

}  // namespace velk
