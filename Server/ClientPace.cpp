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

bool ClientPace::matches(std::u16string_view textBeforeCaret, std::ptrdiff_t caret) const {
    if (!typed_) {
        return false;
    }
    // The client shows everything typed since, wherever its caret now is, but not where it was before the
    // unpredicted key, as a report from before that key would.
    if (unsettled_) {
        return !unsettled_->typedSince.empty() && caret != unsettled_->caretBefore &&
               ends(textBeforeCaret, unsettled_->typedSince);
    }
    return caret == caret_ && ends(textBeforeCaret, *typed_);
}

void ClientPace::read(std::u16string_view textBeforeCaret, std::size_t caret) {
    const auto at = static_cast<std::ptrdiff_t>(caret);
    const double elapsed = uptime_() - lastKey_;
    const bool matches = this->matches(textBeforeCaret, at);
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
        unsettled_.reset();
    } else {
        isBehind_ = at == caretBeforeKey_;
        // A predicted caret stays until the client shows it.
        if (!typed_) {
            caret_ = at;
        }
    }
}

void ClientPace::edited(std::u16string_view deleting, std::u16string_view inserting, bool byRange) {
    // A probe needs a known caret.
    if (byRange && !deleting.empty() && !ifRangesAreIgnored_ && !unsettled_) {
        ifRangesAreIgnored_ = Probe{caret_, std::u16string(deleting)};
    }
    if (unsettled_) {
        // A deletion reaching further back leaves only what is typed after it as the known ending.
        std::u16string& since = unsettled_->typedSince;
        since.erase(since.size() - std::min(deleting.size(), since.size()));
        since += inserting;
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
    // Where one unpredicted key follows another, the caret before the first is the one last known.
    unsettled_ = Unsettled{unsettled_ ? unsettled_->caretBefore : caret_, u""};
    keyPressed(std::nullopt);
}

void ClientPace::beginSession() {
    lastKey_ = never;
    ifRangesAreIgnored_.reset();
    unsettled_.reset();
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
