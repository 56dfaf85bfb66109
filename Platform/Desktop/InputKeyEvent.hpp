// One key event as the input-method server reads it: a Mac virtual key code and device-independent
// modifier flags, whatever keyboard and desktop the event came from.
#pragma once

#include "Platform/Desktop/ModifierFlags.hpp"

#include <cstdint>
#include <optional>

namespace velk {

struct InputKeyEvent {
    enum class Kind {
        // A key other than a modifier went down (or repeats).
        keyDown,
        // A modifier key went down or up; `modifiers` hold the state after it.
        modifiersChanged,
    };

    Kind kind = Kind::keyDown;
    // None for a modifier change and for keys that have no Mac counterpart (function keys, the keypad).
    std::optional<std::uint16_t> keyCode = std::nullopt;
    ModifierFlags modifiers = 0;
    bool onISOKeyboard = false;
    // A second press of the key without a release between: the keyboard's auto-repeat.
    bool isRepeat = false;
    // Seconds on the monotonic clock.
    double timestamp = 0;

    bool operator==(const InputKeyEvent&) const = default;
};

}  // namespace velk
