// Turns the key events of one IBus input context into the events the server reads: releases of ordinary
// keys are dropped, presses and releases of modifier keys become modifier changes, and a press without a
// release since the last one is marked as a repeat.
#pragma once

#include "Platform/Desktop/InputKeyEvent.hpp"
#include "Platform/Foundation/MonotonicClock.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace velk {

// One per input context, since repeats and held modifiers are that context's. Main thread only.
class InputKeyTranslator {
public:
    explicit InputKeyTranslator(Clock clock = MonotonicClock::now);

    // `keyval`, `keycode` (evdev) and `state` as IBus gives them: the state is the modifiers before this
    // event, with the release bit on releases. None for a release of an ordinary key.
    [[nodiscard]] std::optional<InputKeyEvent> translate(std::uint32_t keyval, std::uint32_t keycode,
                                                         std::uint32_t state, bool onISOKeyboard);

    // Forgets held keys, as after the context lost focus: the next press is never a repeat.
    void forgetHeldKeys();

private:
    [[nodiscard]] ModifierFlags flagsOf(std::uint32_t state) const;

    Clock clock_;
    std::set<std::uint32_t> heldKeys_;
    // Modifier keys held, with the flag each gives.
    std::map<std::uint32_t, ModifierFlags> heldModifiers_;
    // X sets and clears the Caps Lock bit at different moments of a press and release, so the lock is
    // followed here from its own key and from the state of other keys.
    bool capsLocked_ = false;
};

}  // namespace velk
