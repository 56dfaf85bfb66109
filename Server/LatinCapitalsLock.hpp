// While Caps Lock selects Latin typing: two quick taps of Shift lock Latin capitals, and one tap releases
// them. Every event outside Latin mode resets the lock.
#pragma once

#include "Core/Gestures/ShiftKeyState.hpp"
#include "Platform/Desktop/ModifierFlags.hpp"

#include <cstdint>
#include <functional>

namespace velk {

class LatinCapitalsLock {
public:
    using Counter = std::function<std::uint32_t()>;

    // The longest time between two Shift releases that makes a double tap.
    static constexpr double doubleTapSeconds = 0.3;

    explicit LatinCapitalsLock(Counter clickCount = systemClickCount);

    // Caps Lock on, with the "capsLockSwitchesToABC" setting on (read anew each time).
    [[nodiscard]] static bool isLatinMode(ModifierFlags flags);
    // The interruption counter standing for the mouse-down counter.
    [[nodiscard]] static std::uint32_t systemClickCount();

    // `time` is the event's timestamp in seconds.
    void modifiersChanged(ModifierFlags flags, double time);
    // Every key-down that is not swallowed, before the key is handled.
    void keyPressed(ModifierFlags flags);
    // From a key-down that finds Shift changed, and at activation, with the current flags.
    void resume(ModifierFlags flags);

    [[nodiscard]] const ShiftKeyState& state() const { return state_; }
    [[nodiscard]] bool locksCapitals() const { return state_.isCapsLock(); }

private:
    void interruptTap();
    void reset();

    ShiftKeyState state_ = ShiftKeyState::base();
    double lastTapTime_ = 0;
    bool awaitsFirstTap_ = true;
    bool isShiftHeld_ = false;
    Counter clickCount_;
    std::uint32_t clicksSeen_;
};

}  // namespace velk
