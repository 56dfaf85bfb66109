// The application an input context belongs to, as the server sees it through IBus: the text around its
// caret, the edits sent to it, its caret and whether its field is secret, and the input menu shown for it.
#pragma once

#include "Platform/Desktop/InputMenu.hpp"
#include "Platform/Desktop/SurroundingText.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace velk {

// A caret rectangle as the client reports it, in screen pixels. GTK reports its caret zero pixels wide, Qt ten
// pixels wide around it.
struct CaretRectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const CaretRectangle&) const = default;
};

// Main thread only. Positions and lengths are UTF-16 units counted from the start of the text window the
// client last reported, whatever the client counts in. What it reports may lag behind what it was sent:
// IBus delivers both asynchronously.
//
// Order of edits and passed-back keys: IBus delivers a key handed back unhandled apart from commits, so it
// may overtake the commit made for the same key or fall behind the next key's. So a key the handler
// declines is forwarded to a client that processes keys asynchronously, in its place among the commits; a
// key that itself types text (a space after a correction) should be committed with the edit as one text
// instead of being declined.
class InputMethodClient {
public:
    using Range = SurroundingText::Range;

    InputMethodClient() = default;
    InputMethodClient(const InputMethodClient&) = delete;
    InputMethodClient& operator=(const InputMethodClient&) = delete;
    virtual ~InputMethodClient() = default;

    // The selection; none when the client reports no text around its caret.
    [[nodiscard]] virtual std::optional<Range> selectedRange() const = 0;
    // The units of the range; none when the client reports no text or the range lies outside its window.
    [[nodiscard]] virtual std::optional<std::u16string> text(Range range) const = 0;
    // Puts the text in place of the range (with none, in place of the selection): the range is deleted
    // around the caret, then the text committed. False, and nothing sent, when the range cannot be deleted
    // (outside the reported window, cutting a code point, or an empty range away from the caret).
    virtual bool insertText(std::string_view text, std::optional<Range> replacing) = 0;
    // The caret as last reported; none before the client reported one, or while it reports it unknown.
    [[nodiscard]] virtual std::optional<CaretRectangle> caretRect() const = 0;
    // The range on the caret's line, its ends where the client showed its caret when it stood there; an end
    // the client did not show stands at the caret. None without a caret.
    [[nodiscard]] virtual std::optional<CaretRectangle> firstRect(Range range) const = 0;
    // The focused field takes a password or PIN.
    [[nodiscard]] virtual bool isSecureInput() const = 0;
    // Shows the menu for this client, now and whenever it gains focus again.
    virtual void showMenu(InputMenu menu) = 0;
};

}  // namespace velk
