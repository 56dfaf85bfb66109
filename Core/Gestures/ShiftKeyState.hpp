// The state of the shift key: off, latched for one character, caps lock, or held down.
#pragma once

#include "Core/Gestures/ShiftReleaseOutcome.hpp"

namespace velk {

class ShiftKeyState {
public:
    enum class Case { base, latched, capsLock, held };
    // What shift was before the key went down, restored when the hold ends.
    enum class ResumedShift { base, latch, capsLock };

    ShiftKeyState() = default;

    [[nodiscard]] static ShiftKeyState base() { return ShiftKeyState(Case::base, false, ResumedShift::base); }
    [[nodiscard]] static ShiftKeyState latched() { return ShiftKeyState(Case::latched, false, ResumedShift::base); }
    [[nodiscard]] static ShiftKeyState capsLock() { return ShiftKeyState(Case::capsLock, false, ResumedShift::base); }
    [[nodiscard]] static ShiftKeyState held(bool typedCharacter, ResumedShift resumed) {
        return ShiftKeyState(Case::held, typedCharacter, resumed);
    }

    [[nodiscard]] Case kind() const { return case_; }
    // Meaningful while held: whether a character was typed during the hold, and the shift before it.
    [[nodiscard]] bool typedCharacter() const { return typedCharacter_; }
    [[nodiscard]] ResumedShift resumed() const { return resumed_; }

    [[nodiscard]] bool requestsShiftLayer() const { return case_ != Case::base; }
    [[nodiscard]] bool isHeld() const { return case_ == Case::held; }
    [[nodiscard]] bool isCapsLock() const { return case_ == Case::capsLock; }
    [[nodiscard]] bool releaseCouldEngageCapsLock() const {
        return case_ == Case::held && !typedCharacter_ && resumed_ != ResumedShift::capsLock;
    }

    void shiftPressed();
    // Releasing caps lock wins over a completed double tap.
    ShiftReleaseOutcome shiftReleased(bool completesDoubleTap, bool proposesAutoCapital);
    void characterTyped();
    // A hold cut short (all touches gone) restores the shift from before the press.
    void allTouchesEnded();
    void capsLockKeyTapped();
    void layerChanged() { *this = base(); }

    bool operator==(const ShiftKeyState&) const = default;

private:
    ShiftKeyState(Case kind, bool typedCharacter, ResumedShift resumed)
        : case_(kind), typedCharacter_(typedCharacter), resumed_(resumed) {}

    // The fields of the held case stay false and base in the others, so equality compares like cases.
    Case case_ = Case::base;
    bool typedCharacter_ = false;
    ResumedShift resumed_ = ResumedShift::base;
};

}  // namespace velk
