// The Mac virtual key code that a Linux key event stands for, so that the physical key map, written for
// those codes, reads IBus key events unchanged.
#pragma once

#include <cstdint>
#include <optional>

namespace velk {

class VirtualKeyCode {
public:
    VirtualKeyCode() = delete;

    // The Mac codes of the key left of 1 and the ISO key beside the left Shift. An Apple ISO keyboard reports
    // `isoSection` for the first and `grave` for the second, the reverse of where ANSI's `grave` sits.
    static constexpr std::uint16_t isoSection = 10;
    static constexpr std::uint16_t grave = 50;

    // `evdevCode` is the kernel's input-event code of the key, which IBus passes as the event's keycode (the
    // X keycode less 8). The answer is the code an Apple keyboard of the same arrangement reports for the key
    // in that place: the 47 character keys, the ISO key beside the left Shift, Return, Tab, Space, Delete,
    // Escape, keypad Enter and the arrows. Every other key has none and goes back to the client.
    [[nodiscard]] static std::optional<std::uint16_t> ofEvdevCode(std::uint16_t evdevCode, bool onISOKeyboard);
};

}  // namespace velk
