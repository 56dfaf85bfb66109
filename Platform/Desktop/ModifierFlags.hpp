// Modifier flags as the key events carry them: the bits of the Mac's device-independent flags, to which the
// IBus layer turns the modifier state (AltGr is Option, Super is Command).
#pragma once

#include <cstdint>

namespace velk {

using ModifierFlags = std::uint64_t;

class Modifier {
public:
    Modifier() = delete;

    static constexpr ModifierFlags capsLock = 0x10000;
    static constexpr ModifierFlags shift = 0x20000;
    static constexpr ModifierFlags control = 0x40000;
    static constexpr ModifierFlags option = 0x80000;
    static constexpr ModifierFlags command = 0x100000;
    static constexpr ModifierFlags function = 0x800000;

    static constexpr ModifierFlags controlOrCommand = control | command;
    static constexpr ModifierFlags anyCommandKey = control | option | command | function;
};

}  // namespace velk
