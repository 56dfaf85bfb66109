/*
 * Runs the long press and the repeats of one held key. The object owns its timers, while their
 * closures hold it only weakly, so dropping the last outside owner ends the hold. Repeating takes
 * two stages: a single first repeat, which then puts a steady timer in its own place.
 */
#include "Keyboard/KeyHoldTimers.hpp"

#include <utility>

namespace velk {

namespace {

// A timer's closure: runs `tick` on the timers while they exist, holding them for the whole tick.
std::function<void()> onTimers(const std::weak_ptr<KeyHoldTimers>& weak, void (KeyHoldTimers::*tick)()) {
    return [weak, tick] {
        if (const std::shared_ptr<KeyHoldTimers> timers = weak.lock()) {
            ((*timers).*tick)();
        }
    };
}

}  // namespace

KeyHoldTimers::KeyHoldTimers(const TimerMaker& makeTimer, double repeatInterval, std::function<bool()> isAuthorised,
                             std::function<void()> onLongPress, std::function<void()> onRepeat)
    : makeTimer_(makeTimer),
      repeatInterval_(repeatInterval),
      isAuthorised_(std::move(isAuthorised)),
      onLongPress_(std::move(onLongPress)),
      onRepeat_(std::move(onRepeat)) {}

std::shared_ptr<KeyHoldTimers> KeyHoldTimers::schedule(const TimerMaker& makeTimer, double longPressDelay,
                                                       double repeatDelay, double repeatInterval, bool repeats,
                                                       std::function<bool()> isAuthorised,
                                                       std::function<void()> onLongPress,
                                                       std::function<void()> onRepeat) {
    std::shared_ptr<KeyHoldTimers> timers(new KeyHoldTimers(makeTimer, repeatInterval, std::move(isAuthorised),
                                                            std::move(onLongPress), std::move(onRepeat)));
    // Must come before the timers are made, since their closures copy this pointer; an empty one
    // would make every tick do nothing.
    timers->self_ = timers;
    timers->longPressTimer_ = makeTimer(longPressDelay, false, onTimers(timers->self_, &KeyHoldTimers::longPressFired));
    if (repeats) {
        timers->repeatTimer_ = makeTimer(repeatDelay, false, onTimers(timers->self_, &KeyHoldTimers::firstRepeatFired));
    }
    return timers;
}

// Resetting an empty timer does nothing, so a refused tick and later the destructor may both call
// this.
void KeyHoldTimers::cancel() {
    longPressTimer_.reset();
    repeatTimer_.reset();
}

void KeyHoldTimers::longPressFired() {
    // This timer has done its work; the repeat timer is left running unless permission is refused.
    longPressTimer_.reset();
    if (isAuthorised_()) {
        onLongPress_();
    } else {
        cancel();
    }
}

void KeyHoldTimers::firstRepeatFired() {
    if (!isAuthorised_()) {
        cancel();
        return;
    }
    onRepeat_();
    // The repeat may have cancelled the hold; then no ticks follow it.
    if (repeatTimer_) {
        // With a delay of 0.5 and an interval of 0.1, repeats come at about 0.5, 0.6 and 0.7
        // seconds. Assigning without the test above would revive a hold that onRepeat_ had just
        // cancelled.
        repeatTimer_ = makeTimer_(repeatInterval_, true, onTimers(self_, &KeyHoldTimers::repeatTicked));
    }
}

void KeyHoldTimers::repeatTicked() {
    if (isAuthorised_()) {
        onRepeat_();
    } else {
        cancel();
    }
}

}  // namespace velk
