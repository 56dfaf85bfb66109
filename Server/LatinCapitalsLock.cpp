/*
 * Times the releases of Shift and passes each to a ShiftKeyState, whose caps-lock case is the lock
 * that locksCapitals() reports. A key, a click or a change of another modifier between two taps
 * starts the count again. modifiersChanged(), keyPressed() and resume() share isShiftHeld_, so
 * events must arrive in the order they happened.
 */
#include "Server/LatinCapitalsLock.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "Server/ClientInterruptions.hpp"

#include <utility>

namespace velk {

// Clicks made before construction do not count as interruptions. The counter is called here, so it
// must not be an empty function.
LatinCapitalsLock::LatinCapitalsLock(Counter clickCount)
    : clickCount_(std::move(clickCount)), clicksSeen_(clickCount_()) {}

bool LatinCapitalsLock::isLatinMode(ModifierFlags flags) {
    return (flags & Modifier::capsLock) != 0 && UserSettings::capsLockSwitchesToABC();
}

std::uint32_t LatinCapitalsLock::systemClickCount() { return ClientInterruptions::count(); }

// lastTapTime_ is read only while awaitsFirstTap_ is false, so its 0 is not mistaken for a real
// time.
void LatinCapitalsLock::interruptTap() {
    state_.characterTyped();
    lastTapTime_ = 0;
    awaitsFirstTap_ = true;
}

void LatinCapitalsLock::reset() {
    // isShiftHeld_ is left alone: it follows the physical key, and the next event is compared with
    // it.
    state_ = ShiftKeyState::base();
    lastTapTime_ = 0;
    awaitsFirstTap_ = true;
}

void LatinCapitalsLock::modifiersChanged(ModifierFlags flags, double time) {
    if (const std::uint32_t clicks = clickCount_(); clicks != clicksSeen_) {
        clicksSeen_ = clicks;
        interruptTap();
    }
    const bool wasShiftHeld = isShiftHeld_;
    isShiftHeld_ = (flags & Modifier::shift) != 0;
    if (wasShiftHeld && !isShiftHeld_) {
        bool completesDoubleTap = false;
        // Releases at 10.00 and 10.25 are 0.25 apart, within 0.3, and complete a double tap. With
        // 10.00 and 10.40 the second becomes the new first tap, which a release at 10.60
        // completes.
        if (state_.releaseCouldEngageCapsLock()) {
            if (awaitsFirstTap_) {
                lastTapTime_ = time;
                awaitsFirstTap_ = false;
            } else if (time - lastTapTime_ <= doubleTapSeconds) {
                completesDoubleTap = true;
                lastTapTime_ = 0;
                awaitsFirstTap_ = true;
            } else {
                lastTapTime_ = time;
            }
        }
        (void)state_.shiftReleased(completesDoubleTap, false);
    } else if (!wasShiftHeld && isShiftHeld_) {
        state_.shiftPressed();
    }
    // A Shift change on its own is a tap; anything else, or Shift with a command key, is not.
    if (wasShiftHeld == isShiftHeld_ || (flags & Modifier::anyCommandKey) != 0) {
        interruptTap();
    }
    if (!isLatinMode(flags)) {
        reset();
    }
}

void LatinCapitalsLock::keyPressed(ModifierFlags flags) {
    // The flags disagree with the last Shift state seen, so the state is rebuilt from them.
    if (((flags & Modifier::shift) != 0) != isShiftHeld_) {
        resume(flags);
        return;
    }
    interruptTap();
    if (!isLatinMode(flags)) {
        reset();
    }
}

void LatinCapitalsLock::resume(ModifierFlags flags) {
    state_.allTouchesEnded();
    isShiftHeld_ = (flags & Modifier::shift) != 0;
    if (isShiftHeld_) {
        // A lock or latch that is still set carries over into the held Shift.
        const ShiftKeyState::ResumedShift resumed = state_.isCapsLock() ? ShiftKeyState::ResumedShift::capsLock
                                                    : state_.kind() == ShiftKeyState::Case::latched
                                                        ? ShiftKeyState::ResumedShift::latch
                                                        : ShiftKeyState::ResumedShift::base;
        state_ = ShiftKeyState::held(true, resumed);
    } else {
        state_.characterTyped();
    }
    lastTapTime_ = 0;
    awaitsFirstTap_ = true;
    if (!isLatinMode(flags)) {
        reset();
    }
}

}  // namespace velk
