/*
 * Keeps a document twice, as it stands and as the server may see it, so that tests can put a delay
 * between the two. insertText() edits the actual state, while selectedRange() and text() answer
 * from the shown one, which follows at once or, for a late client, at catchUp(). Ranges count
 * UTF-16 units.
 */
#include "TestTextClient.hpp"

#include "Platform/Foundation/Text.hpp"

#include <utility>

namespace velk::testing {

TestTextClient::TestTextClient(Clock clock, std::string before, std::string selected, std::string after)
    : pace_(std::move(clock)) {
    setText(before, selected, after);
}

void TestTextClient::setText(std::string_view before, std::string_view selected, std::string_view after) {
    const std::u16string head = text::utf16(before);
    const std::u16string chosen = text::utf16(selected);
    actual_ = {head + chosen + text::utf16(after), {head.size(), chosen.size()}};
    shown_ = actual_;
}

void TestTextClient::setReportsLate(bool late) { late_ = late; }

void TestTextClient::catchUp() { shown_ = actual_; }

void TestTextClient::setIgnoresRanges(bool ignores) { ignoresRanges_ = ignores; }

void TestTextClient::setReportsNoSelection(bool none) { noSelection_ = none; }

void TestTextClient::setReportsNoText(bool none) { noText_ = none; }

void TestTextClient::setReadableFrom(std::size_t location) { readableFrom_ = location; }

void TestTextClient::setReadableUpTo(std::size_t location) { readableUpTo_ = location; }

void TestTextClient::setLineHeight(double height) { lineHeight_ = height; }

// Built from the actual state, so it includes insertions not shown yet. A caret without a
// selection leaves no mark.
std::string TestTextClient::document() const {
    const std::u16string_view units = actual_.units;
    const Range selection = actual_.selection;
    std::string text = text::fromUTF16(units.substr(0, selection.location));
    if (selection.length > 0) {
        text += "[" + text::fromUTF16(units.substr(selection.location, selection.length)) + "]";
    }
    return text + text::fromUTF16(units.substr(selection.location + selection.length));
}

std::optional<TextClient::Range> TestTextClient::selectedRange() {
    ++selectionQueries_;
    if (noSelection_) {
        return std::nullopt;
    }
    return shown_.selection;
}

std::optional<std::u16string> TestTextClient::text(Range range) {
    // Logged before any check, so refused queries count too.
    textQueries_.push_back(range);
    const std::size_t end = range.location + range.length;
    // A range partly outside the window is refused whole, not cut: with a window from 2 to 5, {2,
    // 3} is answered, but {3, 3} ends at 6 and gives nothing.
    if (noText_ || range.location < readableFrom_ || end > readableUpTo_ || end > shown_.units.size()) {
        return std::nullopt;
    }
    return shown_.units.substr(range.location, range.length);
}

void TestTextClient::insertText(std::string_view text, std::optional<Range> replacing) {
    insertions_.push_back({std::string(text), replacing});
    // The range applies to the actual text even when the server chose it from an older shown one.
    // It must start within that text, or replace() throws.
    const Range range = ignoresRanges_ || !replacing ? actual_.selection : *replacing;
    const std::u16string units = text::utf16(text);
    actual_.units.replace(range.location, range.length, units);
    actual_.selection = {range.location + units.size(), 0};
    if (!late_) {
        shown_ = actual_;
    }
}

std::optional<Rect> TestTextClient::firstRect(Range range) {
    // Plain arithmetic that does not look at the text: {3, 2} gives x 30 and width 20.
    return Rect{static_cast<double>(range.location) * unitWidth, 0, static_cast<double>(range.length) * unitWidth, 5};
}

std::optional<Rect> TestTextClient::caretLineRect() { return Rect{0, lineY, 400, lineHeight_}; }

}  // namespace velk::testing
