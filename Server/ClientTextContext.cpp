/*
 * Holds one key's edits apart from the client until the key ends. The first call that needs the
 * client's text reads its selection and the units before it into kept_ and tells the pace.
 * Deletions then move characters from the end of kept_ to the front of deleted_, and insertions
 * gather in inserted_, so the text shown is kept_ followed by inserted_. Sending turns these
 * buffers into one insertion, passing back only describes them to the pace, and forgetting clears
 * the selection so that the next use reads again.
 */
#include "Server/ClientTextContext.hpp"

#include "Platform/Foundation/Log.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Server/ClientPace.hpp"

#include <algorithm>

namespace velk {
namespace {

const Log& log() {
    static const Log log(logSubsystem, "ClientTextContext");
    return log;
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// UTF-8 for units read out of a longer text: half of a pair cut off at either end becomes U+FFFD, so the
// result takes exactly as many UTF-16 units as the range it came from.
std::string repaired(std::u16string_view units) {
    const bool cutAtFront = !units.empty() && isLowSurrogate(units.front());
    // The size test also keeps back() from being called on an empty text. A low surrogate, "a" and
    // a high surrogate become U+FFFD, "a", U+FFFD: three units in, three units out.
    const bool cutAtBack = units.size() > std::size_t{cutAtFront} && isHighSurrogate(units.back());
    std::string text = cutAtFront ? "\uFFFD" : "";
    text += text::fromUTF16(units.substr(cutAtFront ? 1 : 0, units.size() - cutAtFront - cutAtBack));
    if (cutAtBack) {
        text += "\uFFFD";
    }
    return text;
}

// The units the last character (grapheme cluster) of the text takes; 0 for an empty text.
std::size_t lastCharacterLength(std::u16string_view units) {
    // Because repairing keeps the unit count, the length found in the repaired text can be cut
    // straight off the original units.
    return text::utf16Length(text::lastGrapheme(repaired(units)).value_or(std::string{}));
}

// The key engine sees a plain space where the client keeps a no-break one.
std::u16string withPlainSpaces(std::u16string units) {
    // One unit replaces one unit, so offsets into the text still match the client's positions.
    std::replace(units.begin(), units.end(), u'\u00A0', u' ');
    return units;
}

}  // namespace

ClientTextContext::ClientTextContext(TextClient& client, std::size_t length) : client_(client), length_(length) {}

std::optional<std::string> ClientTextContext::documentContextBeforeInput() const {
    readOnce();
    if (!selection_) {
        return std::nullopt;
    }
    readFurtherBack();
    // With length_ 10, 8 units kept and 5 inserted, 3 are skipped and the last 5 kept units are
    // shown before the insertion. With 4 kept and 12 inserted, 6 are skipped, so the view starts 2
    // units into the insertion.
    const std::size_t total = kept_.size() + inserted_.size();
    const std::size_t skipped = total > length_ ? total - length_ : 0;
    if (skipped >= kept_.size()) {
        return repaired(std::u16string_view(inserted_).substr(skipped - kept_.size()));
    }
    std::u16string shown = kept_.substr(skipped);
    shown += inserted_;
    return repaired(shown);
}

std::optional<std::string> ClientTextContext::documentContextAfterInput() const { return std::nullopt; }

std::optional<std::string> ClientTextContext::selectedText() const {
    // The first test does the reading; once it passes, selection_ is set and can be dereferenced.
    if (!documentContextBeforeInput() || deletions_ > 0 || !inserted_.empty() || selection_->length == 0) {
        return std::nullopt;
    }
    const std::optional<std::u16string> units =
        client_.text({selection_->location, std::min(length_, selection_->length)});
    if (!units) {
        return std::nullopt;
    }
    return repaired(*units);
}

KeyboardType ClientTextContext::keyboardType() const { return KeyboardType::defaultType; }

bool ClientTextContext::hasSelection() const {
    readOnce();
    return selection_ && selection_->length > 0 && deletions_ == 0 && inserted_.empty();
}

void ClientTextContext::insertText(std::string_view text) {
    readOnce();
    // A deletion of the selection followed by an insertion replaces the character before it as well, as
    // replacing the character before the caret does without a selection.
    if (deletedOnlySelection_) {
        deletedOnlySelection_ = false;
        // For "ab" before a selected "cd", deleting and then inserting "x" moves "b" into
        // deleted_, so the range sent covers "bcd".
        moveLastKeptCharacterToDeleted();
    }
    inserted_ += text::utf16(text);
}

void ClientTextContext::deleteBackward() {
    // Taking back this key's own insertion touches nothing of the client's, so it needs no read
    // and does not count in deletions_.
    if (!inserted_.empty()) {
        inserted_.resize(inserted_.size() - lastCharacterLength(inserted_));
        return;
    }
    readOnce();
    // Counted even if no selection is known or kept_ is empty, so that send can tell a deletion
    // that found nothing from no deletion at all.
    ++deletions_;
    if (deletions_ == 1 && selection_ && selection_->length > 0) {
        deletedOnlySelection_ = true;
        return;
    }
    moveLastKeptCharacterToDeleted();
}

void ClientTextContext::adjustTextPosition(std::ptrdiff_t) {}

std::optional<Rect> ClientTextContext::rectOfStart(std::string_view of) {
    const std::optional<std::string> before = documentContextBeforeInput();
    if (!before || of.empty() || selection_->length > 0) {
        return std::nullopt;
    }
    const std::string ending = text::lastGraphemes(*before, text::graphemeCount(of));
    const std::size_t length = text::utf16Length(of);
    // Comparing normalized forms lets a composed and a decomposed accent match. The length test
    // keeps the unsigned subtraction below from wrapping.
    if (text::nfc(ending) != text::nfc(of) || length > selection_->location) {
        return std::nullopt;
    }
    // For "the" before a caret at 10, the rectangle asked for is that of the one unit at 7.
    const std::size_t first = text::utf16Length(text::graphemes(of).front());
    return onCaretLine(client_.firstRect({selection_->location - length, first}));
}

std::optional<Rect> ClientTextContext::rectBeforeCaret() {
    const std::optional<std::string> before = documentContextBeforeInput();
    if (!before || before->empty() || selection_->length > 0) {
        return std::nullopt;
    }
    const std::size_t length = text::utf16Length(*text::lastGrapheme(*before));
    if (length > selection_->location) {
        return std::nullopt;
    }
    return onCaretLine(client_.firstRect({selection_->location - length, length}));
}

void ClientTextContext::send(bool beforeKeyPassedBack) {
    // Without edits the selection read stays in place; every later way out of here forgets it.
    if (deletions_ == 0 && inserted_.empty()) {
        return;
    }
    if (deletions_ == 1 && inserted_.empty() && takesUnknownText()) {
        forgetEdits();
        return;
    }
    std::optional<TextClient::Range> range;
    if (deletions_ == 0) {
        if (beforeKeyPassedBack) {
            // Asked afresh, since selection_ may be unset here: insertText can run for a client
            // that reports no text.
            range = client_.selectedRange();
        }
    } else if (selection_) {
        // A selection of 2 units at 5 with one deleted unit before it gives the range at 4 with 3
        // units.
        range = TextClient::Range{selection_->location - deleted_.size(), selection_->length + deleted_.size()};
    } else {
        // Without a known selection no range can be formed for the deletions.
        forgetEdits();
        return;
    }
    const std::string text = text::fromUTF16(inserted_);
    client_.insertText(text, range);
    // Without the client's caret read for this key the pace has nothing to foresee the key's result from.
    if (selection_) {
        client_.pace().edited(deleted_, inserted_, true);
    } else {
        client_.pace().keyPassedBack();
    }
    typed_ = text;
    forgetEdits();
}

void ClientTextContext::passBack() {
    // Without both a known selection and an edit there is no result to foretell, so the pace hears
    // only that a key went back.
    const bool describable = selection_ && (deletions_ > 0 || !inserted_.empty());
    if (describable) {
        client_.pace().edited(deleted_, inserted_, false);
    } else {
        client_.pace().keyPassedBack();
    }
    forgetEdits();
}

void ClientTextContext::forgetEdits() {
    // Clearing the selection is what makes readOnce read again. A client already found to report
    // no text, or to refuse text further back, stays marked so for this context's life.
    selection_.reset();
    inserted_.clear();
    deleted_.clear();
    deletions_ = 0;
    deletedOnlySelection_ = false;
}

std::string ClientTextContext::inserted() const { return text::fromUTF16(inserted_); }

bool ClientTextContext::dropInsertedEnding(std::string_view text) {
    const std::u16string ending = text::utf16(text);
    // An exact comparison of units. An empty text matches any insertion, removes nothing and
    // returns true.
    if (!std::u16string_view(inserted_).ends_with(ending)) {
        return false;
    }
    inserted_.resize(inserted_.size() - ending.size());
    return true;
}

void ClientTextContext::readOnce() const {
    if (selection_ || !reportsText_) {
        return;
    }
    std::optional<TextClient::Range> range = client_.selectedRange();
    std::u16string units;
    if (range) {
        // With length_ 20, a caret at 30 starts the read at 10 and a caret at 5 starts it at 0.
        start_ = range->location > length_ ? range->location - length_ : 0;
        // At the document's start there is nothing to ask for.
        if (start_ < range->location) {
            std::optional<std::u16string> read = client_.text({start_, range->location - start_});
            if (read) {
                units = withPlainSpaces(std::move(*read));
            } else {
                // A refused text counts like a missing selection, so selection_ is never set
                // without the text before it.
                range.reset();
            }
        }
    }
    if (!range) {
        log().debug("Client reports no text before the caret; keys type as they are");
        reportsText_ = false;
        return;
    }
    // The pace must get the units before the next line moves them away.
    client_.pace().read(units, range->location);
    kept_ = std::move(units);
    selection_ = range;
}

void ClientTextContext::readFurtherBack() const {
    // Deletions shorten the text kept; reading on from further back keeps the engine's view full length.
    const std::size_t shown = kept_.size() + inserted_.size();
    if (!selection_ || shown >= length_ || refusedFurtherBack_) {
        return;
    }
    // With length_ 20 and a caret at 100, kept_ starts at 80. After 3 deleted units, 3 more are
    // wanted, so the units from 77 up to 97 are read.
    const std::size_t more = std::min(length_ - shown, start_);
    if (more < 1) {
        return;
    }
    const std::size_t from = start_ - more;
    const std::size_t end = selection_->location - deleted_.size();
    // Keeps the unsigned length below from being zero or wrapping.
    if (from >= end) {
        start_ = from;
        kept_.clear();
        return;
    }
    std::optional<std::u16string> read = client_.text({from, end - from});
    if (!read) {
        // The shorter kept_ and its start_ remain valid together; the view is just not filled up.
        refusedFurtherBack_ = true;
        return;
    }
    start_ = from;
    // The whole stretch is read again instead of being joined on, so a surrogate pair cut at the
    // old start comes back whole.
    kept_ = withPlainSpaces(std::move(*read));
}

void ClientTextContext::moveLastKeptCharacterToDeleted() {
    const std::size_t length = lastCharacterLength(kept_);
    // Putting it in front keeps document order: "b" taken after "c" makes "bc". An empty kept_
    // gives length 0 and changes nothing.
    deleted_.insert(0, kept_, kept_.size() - length, length);
    kept_.resize(kept_.size() - length);
}

bool ClientTextContext::takesUnknownText() const {
    // The last case is a caret with nothing found before it to delete. A selection in a client
    // that is current passes, as its range is known.
    return !selection_ || !client_.pace().isCurrent() || (selection_->length == 0 && deleted_.empty());
}

std::optional<Rect> ClientTextContext::onCaretLine(std::optional<Rect> character) const {
    if (!character) {
        return std::nullopt;
    }
    const std::optional<Rect> line = client_.caretLineRect();
    if (!line || line->height <= 0) {
        return std::nullopt;
    }
    return Rect{character->x, line->y, character->width, line->height};
}

}  // namespace velk
