// The modifier keys held on the desktop now, whichever application has the keyboard: on an X11 desktop
// (XWayland included) as the X server reports them with the pointer. Caps Lock counts while it is locked.
// Other window systems do not tell, so there nothing is reported held.
#pragma once

#include "Platform/Desktop/ModifierFlags.hpp"

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>

namespace velk {

class HeldModifierKeys {
public:
    // A connection of its own to the display Qt runs on; none when Qt runs on another window system.
    [[nodiscard]] static std::unique_ptr<HeldModifierKeys> ofApplication();
    // A connection of its own to the named display (the environment's when null); none when it fails.
    [[nodiscard]] static std::unique_ptr<HeldModifierKeys> connect(const char* display);
    HeldModifierKeys(const HeldModifierKeys&) = delete;
    HeldModifierKeys& operator=(const HeldModifierKeys&) = delete;
    ~HeldModifierKeys();

    // The flags held now; none when the server does not answer.
    [[nodiscard]] ModifierFlags held() const;

    // The flags of an X modifier mask, as the key events carry them (AltGr's Mod5 is Option; Alt's Mod1 and
    // Super's Mod4 are Command).
    [[nodiscard]] static ModifierFlags flagsOf(std::uint16_t mask);

private:
    explicit HeldModifierKeys(xcb_connection_t* connection);

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
};

}  // namespace velk
