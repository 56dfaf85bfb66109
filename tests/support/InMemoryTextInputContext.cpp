/*
 * Keeps a document as three adjoining strings, with the caret or selection between the first and
 * the last. The editing overrides log the call first and then change the strings, while setText
 * changes them without a log entry. Strings are cut at byte offsets, but caret movements are
 * counted in UTF-16 units and converted.
 */
#include "support/InMemoryTextInputContext.hpp"

#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace velk {

InMemoryTextInputContext::InMemoryTextInputContext(std::string before, std::string after, KeyboardType type)
    : before_(std::move(before)), after_(std::move(after)), type_(type) {}

void InMemoryTextInputContext::setText(std::string before, std::string selected, std::string after) {
    before_ = std::move(before);
    selected_ = std::move(selected);
    after_ = std::move(after);
}

void InMemoryTextInputContext::setReportsText(bool reports) { reportsText_ = reports; }

void InMemoryTextInputContext::setKeyboardType(KeyboardType type) { type_ = type; }

const std::string& InMemoryTextInputContext::before() const { return before_; }

const std::string& InMemoryTextInputContext::selected() const { return selected_; }

const std::string& InMemoryTextInputContext::after() const { return after_; }

std::string InMemoryTextInputContext::text() const { return before_ + selected_ + after_; }

const std::vector<InMemoryTextInputContext::Edit>& InMemoryTextInputContext::edits() const { return edits_; }

std::size_t InMemoryTextInputContext::count(Edit::Kind kind) const {
    return static_cast<std::size_t>(
        std::count_if(edits_.begin(), edits_.end(), [kind](const Edit& edit) { return edit.kind == kind; }));
}

void InMemoryTextInputContext::clearEdits() { edits_.clear(); }

// An empty string means that no text precedes the caret; nullopt means that the client does not
// tell.
std::optional<std::string> InMemoryTextInputContext::documentContextBeforeInput() const {
    return reportsText_ ? std::optional(before_) : std::nullopt;
}

std::optional<std::string> InMemoryTextInputContext::documentContextAfterInput() const {
    return reportsText_ ? std::optional(after_) : std::nullopt;
}

// Does not depend on reportsText_: a selection is reported even when the text around it is not.
std::optional<std::string> InMemoryTextInputContext::selectedText() const {
    return selected_.empty() ? std::nullopt : std::optional(selected_);
}

KeyboardType InMemoryTextInputContext::keyboardType() const { return type_; }

void InMemoryTextInputContext::insertText(std::string_view text) {
    edits_.push_back({Edit::Kind::insertText, std::string(text)});
    insert(text);
}

void InMemoryTextInputContext::deleteBackward() {
    edits_.push_back({Edit::Kind::deleteBackward, {}});
    erase();
}

void InMemoryTextInputContext::adjustTextPosition(std::ptrdiff_t byCharacterOffset) {
    // Logged before the offset is checked, so a call that throws still appears in edits().
    edits_.push_back({Edit::Kind::adjustTextPosition, {}, byCharacterOffset});
    // The selection collapses to its end before the move, even for offset 0: "a", "bc", "d" moved
    // by -1 becomes "ab" and "cd".
    before_ += std::exchange(selected_, {});
    if (byCharacterOffset >= 0) {
        // A move past the end stops at the end.
        const std::size_t units = std::min(static_cast<std::size_t>(byCharacterOffset), text::utf16Length(after_));
        const std::optional<std::size_t> cut = text::byteOffset(after_, units);
        if (!cut) {
            throw std::out_of_range("caret moved into a surrogate pair");
        }
        before_ += after_.substr(0, *cut);
        after_.erase(0, *cut);
    } else {
        const std::size_t length = text::utf16Length(before_);
        // Negating after the unsigned conversion turns -2 into 2 and cannot overflow, even for the
        // lowest offset. With 5 units before the caret, the cut falls after unit 3.
        const std::size_t units = std::min(0 - static_cast<std::size_t>(byCharacterOffset), length);
        const std::optional<std::size_t> cut = text::byteOffset(before_, length - units);
        if (!cut) {
            throw std::out_of_range("caret moved into a surrogate pair");
        }
        // The tail must be copied to after_ before the next line erases it.
        after_.insert(0, before_.substr(*cut));
        before_.erase(*cut);
    }
}

// Uses the private helpers, so the log gains one entry. With a selection, only the selection is
// replaced and the character before it stays.
void InMemoryTextInputContext::replaceCharacterBeforeInput(std::string_view text) {
    edits_.push_back({Edit::Kind::replaceCharacterBeforeInput, std::string(text)});
    erase();
    insert(text);
}

void InMemoryTextInputContext::erase() {
    if (!selected_.empty()) {
        selected_.clear();
        return;
    }
    before_ = text::dropLastGraphemes(before_, 1);
}

void InMemoryTextInputContext::insert(std::string_view text) {
    selected_.clear();
    before_ += text;
}

}  // namespace velk
