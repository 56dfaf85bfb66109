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

    // The flags of an X key state, as IBus key events and Qt's native modifiers under X11 and Wayland carry
    // it: Level 3 (AltGr) is Option; Alt, Super, Meta and Hyper read as Command, so that their shortcuts go
    // back to the application. Num Lock and the pointer buttons are no modifiers.
    [[nodiscard]] static constexpr ModifierFlags ofKeyState(std::uint32_t state) {
        constexpr std::uint32_t shiftMask = 1U << 0, lockMask = 1U << 1, controlMask = 1U << 2, mod1Mask = 1U << 3,
                                mod4Mask = 1U << 6, mod5Mask = 1U << 7;
        // IBus's own bits for the virtual modifiers.
        constexpr std::uint32_t superMask = 1U << 26, hyperMask = 1U << 27, metaMask = 1U << 28;
        ModifierFlags flags = 0;
        if (state & shiftMask) flags |= shift;
        if (state & lockMask) flags |= capsLock;
        if (state & controlMask) flags |= control;
        if (state & mod5Mask) flags |= option;
        if (state & (mod1Mask | mod4Mask | superMask | hyperMask | metaMask)) flags |= command;
        return flags;
    }
};

}  // namespace velk
