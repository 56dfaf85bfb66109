/*
 * Moves the shift key between its states by assigning a fresh value from the factories to the
 * whole object. A press turns the current state into a hold that remembers it, and a release or
 * the end of all touches dissolves that hold. A character typed in between makes the hold a
 * momentary shift, so its release no longer latches or toggles anything.
 */
#include "Core/Gestures/ShiftKeyState.hpp"

namespace velk {

void ShiftKeyState::shiftPressed() {
    switch (case_) {
        case Case::capsLock:
            *this = held(false, ResumedShift::capsLock);
            return;
        case Case::latched:
            *this = held(false, ResumedShift::latch);
            return;
        // A second press during a hold starts a new one that resumes base, dropping both the typed
        // mark and the shift remembered before.
        case Case::base:
        case Case::held:
            *this = held(false, ResumedShift::base);
            return;
    }
}

ShiftReleaseOutcome ShiftKeyState::shiftReleased(bool completesDoubleTap, bool proposesAutoCapital) {
    if (case_ != Case::held) {
        *this = base();
        return ShiftReleaseOutcome::none;
    }
    const ResumedShift resumed = resumed_;
    if (typedCharacter_) {
        *this = resumed == ResumedShift::capsLock ? capsLock() : base();
        return ShiftReleaseOutcome::none;
    }
    if (resumed == ResumedShift::capsLock) {
        *this = base();
        return ShiftReleaseOutcome::releasedCapsLock;
    }
    if (completesDoubleTap) {
        *this = capsLock();
        return ShiftReleaseOutcome::engagedCapsLock;
    }
    // With a proposal the tap ends in base, even from a latch. Without one it toggles: base
    // becomes latched, and latched goes back to base.
    if (proposesAutoCapital) {
        *this = base();
        return ShiftReleaseOutcome::declinedAutoCapital;
    }
    *this = resumed == ResumedShift::latch ? base() : latched();
    return ShiftReleaseOutcome::none;
}

void ShiftKeyState::characterTyped() {
    if (case_ == Case::latched) {
        *this = base();
    } else if (case_ == Case::held) {
        typedCharacter_ = true;
    }
}

void ShiftKeyState::allTouchesEnded() {
    if (case_ != Case::held) {
        return;
    }
    switch (resumed_) {
        case ResumedShift::base:
            *this = base();
            return;
        case ResumedShift::latch:
            *this = latched();
            return;
        case ResumedShift::capsLock:
            *this = capsLock();
            return;
    }
}

void ShiftKeyState::capsLockKeyTapped() { *this = case_ == Case::capsLock ? base() : capsLock(); }

}  // namespace velk
