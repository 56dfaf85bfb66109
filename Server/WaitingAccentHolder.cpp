/*
 * Stores at most one accent with the click count of that moment, and hands it out only while the
 * count is unchanged. A key-down calls take and afterwards keyHandled with the accent it leaves;
 * modifiersChanged may empty the holder in between, and activated does.
 */
#include "Server/WaitingAccentHolder.hpp"

#include "Server/ClientInterruptions.hpp"
#include "Server/LatinCapitalsLock.hpp"

#include <utility>

namespace velk {

namespace {

bool keepsAccent(ModifierFlags flags) {
    return LatinCapitalsLock::isLatinMode(flags) && (flags & Modifier::controlOrCommand) == 0;
}

}  // namespace

WaitingAccentHolder::Counter WaitingAccentHolder::defaultCounter() { return LatinCapitalsLock::systemClickCount; }

WaitingAccentHolder::WaitingAccentHolder(Counter clickCount) : clickCount_(std::move(clickCount)) {}

std::optional<WaitingAccent> WaitingAccentHolder::take(ModifierFlags flags) {
    std::optional<WaitingAccent> candidate = keepsAccent(flags) ? waiting_ : std::nullopt;
    // Tests for a difference, not an increase, so a counter that wraps around at 32 bits still
    // shows the click.
    if (clickCount_() != clicksSeen_) {
        candidate.reset();
    }
    waiting_.reset();
    return candidate;
}

bool WaitingAccentHolder::swallows(bool isRepeat) const {
    return isRepeat && waiting_.has_value() && clickCount_() == clicksSeen_;
}

void WaitingAccentHolder::keyHandled(std::optional<WaitingAccent> next) {
    waiting_ = std::move(next);
    // Counted anew even when no accent is left, so earlier clicks do not tell against the next
    // one.
    clicksSeen_ = clickCount_();
}

std::optional<WaitingAccent> WaitingAccentHolder::modifiersChanged(ModifierFlags flags) {
    if (keepsAccent(flags)) {
        return std::nullopt;
    }
    std::optional<WaitingAccent> dropped = std::exchange(waiting_, std::nullopt);
    if (clickCount_() != clicksSeen_) {
        dropped.reset();
    }
    return dropped;
}

void WaitingAccentHolder::activated() {
    waiting_.reset();
    clicksSeen_ = clickCount_();
}

}  // namespace velk
