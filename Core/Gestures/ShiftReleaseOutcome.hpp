#pragma once

namespace velk {

// What a release of the shift key did beyond changing the shift state.
enum class ShiftReleaseOutcome {
    none,
    declinedAutoCapital,  // a tap on shift turned down the capital the keyboard proposed
    engagedCapsLock,
    releasedCapsLock,
};

}  // namespace velk
