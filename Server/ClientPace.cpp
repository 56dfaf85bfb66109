#include "Server/ClientPace.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace velk {
namespace {

constexpr double never = -std::numeric_limits<double>::infinity();

char16_t withPlainSpace(char16_t unit) { return unit == u'\u00A0' ? u' ' : unit; }

// Clients turn some spaces into no-break spaces (and back), so the two count as one when comparing.
bool ends(std::u16string_view text, std::u16string_view with) {
    if (text.size() < with.size()) {
        return false;
    }
    const std::u16string_view tail = text.substr(text.size() - with.size());
    for (std::size_t i = 0; i < with.size(); ++i) {
        if (withPlainSpace(tail[i]) != withPlainSpace(with[i])) {
            return false;
        }
    }
    return true;
}

std::ptrdiff_t signedLength(std::u16string_view text) { return static_cast<std::ptrdiff_t>(text.size()); }

}  // namespace

ClientPace::ClientPace(Clock uptime) : uptime_(std::move(uptime)), lastKey_(never) {}

void ClientPace::read(std::u16string_view textBeforeCaret, std::size_t caret) {
    const auto at = static_cast<std::ptrdiff_t>(caret);
    const double elapsed = uptime_() - lastKey_;
    const bool matches = typed_ && at == caret_ && ends(textBeforeCaret, *typed_);
    if (ifRangesAreIgnored_) {
        if (matches) {
            rangeReplacement_ = RangeReplacement::works;
            ifRangesAreIgnored_.reset();
        } else {
            if (at == ifRangesAreIgnored_->caret && ends(textBeforeCaret, ifRangesAreIgnored_->text)) {
                rangeReplacement_ = RangeReplacement::ignored;
            }
            // A client that takes ranges may still be catching up; the probe waits for a later read.
            if (elapsed < timeLimit && rangeReplacement_ != RangeReplacement::ignored) {
                isCurrent_ = false;
                isBehind_ = at == caretBeforeKey_;
                if (!typed_) {
                    caret_ = at;
                }
                return;
            }
            ifRangesAreIgnored_.reset();
        }
    }
    isCurrent_ = matches || elapsed >= timeLimit;
    if (isCurrent_) {
        isBehind_ = false;
        caret_ = at;
    } else {
        isBehind_ = at == caretBeforeKey_;
        // A predicted caret stays until the client shows it.
        if (!typed_) {
            caret_ = at;
        }
    }
}

void ClientPace::edited(std::u16string_view deleting, std::u16string_view inserting, bool byRange) {
    if (byRange && !deleting.empty() && !ifRangesAreIgnored_) {
        ifRangesAreIgnored_ = Probe{caret_, std::u16string(deleting)};
    }
    if (ifRangesAreIgnored_) {
        // Where ranges are ignored a range's deletion never happens; a passed-back key's deletion does.
        const std::size_t cut = byRange ? 0 : deleting.size();
        std::u16string& text = ifRangesAreIgnored_->text;
        text.erase(text.size() - std::min(cut, text.size()));
        text += inserting;
        ifRangesAreIgnored_->caret += signedLength(inserting) - static_cast<std::ptrdiff_t>(cut);
    }
    keyPressed(std::u16string(inserting));
    caret_ += signedLength(inserting) - signedLength(deleting);
}

void ClientPace::keyPassedBack() {
    ifRangesAreIgnored_.reset();
    keyPressed(std::nullopt);
}

void ClientPace::beginSession() {
    lastKey_ = never;
    ifRangesAreIgnored_.reset();
    if (rangeReplacement_ == RangeReplacement::works) {
        rangeReplacement_ = RangeReplacement::unknown;
    }
}

void ClientPace::keyPressed(std::optional<std::u16string> typing) {
    lastKey_ = uptime_();
    caretBeforeKey_ = caret_;
    typed_ = std::move(typing);
    isCurrent_ = false;
}

}  // namespace velk
