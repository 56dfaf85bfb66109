/*
 * Translates between the server's text client interface and the platform's input method client.
 * Ranges are copied field by field in both directions, rectangles are converted to floating point,
 * and a missing answer from the client stays missing, so callers can tell it from an empty one.
 */
#include "Server/InputMethodTextClient.hpp"

namespace velk {

std::optional<TextClient::Range> InputMethodTextClient::selectedRange() {
    const std::optional<InputMethodClient::Range> range = client_.selectedRange();
    if (!range) return std::nullopt;
    return Range{range->location, range->length};
}

std::optional<std::u16string> InputMethodTextClient::text(Range range) {
    return client_.text({range.location, range.length});
}

void InputMethodTextClient::insertText(std::string_view text, std::optional<Range> replacing) {
    std::optional<InputMethodClient::Range> range;
    // Without a range to replace, the client gets none and no made-up empty one.
    if (replacing) range = InputMethodClient::Range{replacing->location, replacing->length};
    // A range the client cannot delete leaves the text as it is; the pace's next read tells what happened.
    client_.insertText(text, range);
}

namespace {

std::optional<Rect> screenRect(const std::optional<CaretRectangle>& rect) {
    if (!rect) return std::nullopt;
    return Rect{double(rect->x), double(rect->y), double(rect->width), double(rect->height)};
}

}  // namespace

std::optional<Rect> InputMethodTextClient::firstRect(Range range) {
    return screenRect(client_.firstRect({range.location, range.length}));
}

std::optional<Rect> InputMethodTextClient::caretLineRect() { return screenRect(client_.caretRect()); }

}  // namespace velk
