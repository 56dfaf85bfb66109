/*
 * Edits a UTF-16 buffer at once, but queues what the application would report of each edit until
 * deliver() passes it to ClientReports. Keys and insertions both end in changed(), which records
 * the text and caret of that moment. Queries from the server are answered from delivered reports,
 * so they may lag behind document(). The toolkits differ in unitAt() and changed(): in how they
 * count positions and in which report goes first.
 */
#include "ToolkitClient.hpp"

#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <utility>

namespace velk::testing {
namespace {

constexpr std::uint16_t spaceKey = 49;
constexpr std::uint16_t returnKey = 36;
constexpr std::uint16_t deleteKey = 51;

bool isHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The units as UTF-8, each half of a broken pair as "?", as the toolkits show it.
std::string shown(std::u16string_view units) {
    std::u16string whole;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (isHigh(units[i]) && i + 1 < units.size() && isLow(units[i + 1])) {
            // Copies both halves, and the increment steps over the low one so that it is not taken
            // for a broken half.
            whole += units.substr(i++, 2);
        } else {
            whole += isHigh(units[i]) || isLow(units[i]) ? u'?' : units[i];
        }
    }
    return text::fromUTF16(whole);
}

// Counts all units but low halves, so a pair is one character: "a𐑐" has three units and gives 2.
std::size_t characters(std::u16string_view units) {
    return static_cast<std::size_t>(std::count_if(units.begin(), units.end(), [](char16_t u) { return !isLow(u); }));
}

}  // namespace

ToolkitClient::ToolkitClient(Toolkit toolkit, std::string_view text)
    : toolkit_(toolkit), units_(text::utf16(text)), caret_(units_.size()) {
    changed();
}

void ToolkitClient::deliver() {
    // The queue is emptied before the first report runs, so anything queued meanwhile waits for
    // the next delivery.
    for (const std::function<void()>& report : std::exchange(undelivered_, {})) {
        report();
    }
}

void ToolkitClient::perform(std::uint16_t keyCode) {
    if (keyCode == spaceKey || keyCode == returnKey) {
        units_.insert(caret_++, 1, keyCode == spaceKey ? u' ' : u'\n');
    } else if (keyCode == deleteKey && caret_ > 0) {
        const std::size_t start = unitAt(-1);
        units_.erase(start, caret_ - start);
        caret_ = start;
    } else {
        // Other keys, and Delete at the start of the text, change nothing and so queue no report.
        return;
    }
    changed();
}

std::string ToolkitClient::document() const { return shown(units_); }

std::optional<InputMethodClient::Range> ToolkitClient::selectedRange() const {
    if (!reports_.text()) return std::nullopt;
    return reports_.text()->selectedRange();
}

std::optional<std::u16string> ToolkitClient::text(Range range) const {
    if (!reports_.text()) return std::nullopt;
    return reports_.text()->text(range);
}

bool ToolkitClient::insertText(std::string_view text, std::optional<Range> replacing) {
    const std::optional<ClientReports::Deletion> deletion = reports_.deletionFor(replacing, true);
    if (!deletion) return false;
    if (deletion->count > 0) {
        // Both ends are found before erasing, as they count from the old caret. After two Shavian
        // letters (caret 4), GTK's offset -2 and count 2 give units 0 to 4; Qt needs -4 and 4 for
        // the same.
        const std::size_t start = unitAt(deletion->offset);
        const std::size_t end = unitAt(deletion->offset + static_cast<int>(deletion->count));
        units_.erase(start, end - start);
        caret_ = start;
        changed();
    }
    if (!text.empty()) {
        const std::u16string inserted = text::utf16(text);
        units_.insert(caret_, inserted);
        caret_ += inserted.size();
        changed();
    }
    // The edit's own reports are still queued here, so ClientReports hears what was sent before it
    // hears the result.
    reports_.sent(deletion, text);
    return true;
}

std::size_t ToolkitClient::unitAt(int offset) const {
    if (toolkit_ == Toolkit::qt) {
        return static_cast<std::size_t>(static_cast<int>(caret_) + offset);
    }
    std::size_t unit = caret_;
    // Steps over a surrogate pair as one character in either direction. Nothing stops at the ends,
    // so the offset must stay within the text.
    for (; offset < 0; ++offset) unit -= unit >= 2 && isLow(units_[unit - 1]) ? 2 : 1;
    for (; offset > 0; --offset) unit += unit + 1 < units_.size() && isLow(units_[unit + 1]) ? 2 : 1;
    return unit;
}

void ToolkitClient::changed() {
    const std::size_t before = characters(std::u16string_view(units_).substr(0, caret_));
    // The screen position counts characters for both toolkits; only the reported cursor differs.
    // After "𐑐𐑰", x is 26 for both, but the cursor is 2 for GTK and 4 for Qt.
    const int x = caretX(before);
    const auto cursor = static_cast<unsigned>(toolkit_ == Toolkit::qt ? caret_ : before);
    // Text and cursor are captured by value, so later edits do not alter a report already queued.
    const std::function<void()> text = [this, reported = shown(units_), cursor] {
        reports_.textReported(reported, cursor, cursor);
    };
    const std::function<void()> caret = [this, rect = toolkit_ == Toolkit::qt
                                                          ? CaretRectangle{x - 5, lineY, 10, lineHeight}
                                                          : CaretRectangle{x, lineY, 0, lineHeight}] {
        reports_.caretReported(rect);
    };
    if (toolkit_ == Toolkit::gtk) undelivered_.push_back(caret);
    undelivered_.push_back(text);
    if (toolkit_ == Toolkit::qt) undelivered_.push_back(caret);
}

}  // namespace velk::testing
