/*
 * Asks the X server for the pointer's state and turns the modifier bits of the reply into
 * ModifierFlags. Each object owns one connection from its factory to its destructor, and each
 * query waits for the server's answer.
 */
#include "Platform/Desktop/HeldModifierKeys.hpp"

#include <QGuiApplication>

#include <cstdlib>

namespace velk {

std::unique_ptr<HeldModifierKeys> HeldModifierKeys::ofApplication() {
    if (QGuiApplication::platformName() != "xcb") {
        return nullptr;
    }
    return connect(nullptr);
}

std::unique_ptr<HeldModifierKeys> HeldModifierKeys::connect(const char* display) {
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    // xcb_connect returns an object even on failure, and that object must still be disconnected.
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<HeldModifierKeys>(new HeldModifierKeys(connection));
}

HeldModifierKeys::HeldModifierKeys(xcb_connection_t* connection) : connection_(connection) {
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // Without a screen the root stays 0, and held() then reports nothing without asking the
    // server.
    if (screens.rem > 0) {
        root_ = screens.data->root;
    }
}

HeldModifierKeys::~HeldModifierKeys() { xcb_disconnect(connection_); }

ModifierFlags HeldModifierKeys::held() const {
    if (root_ == 0) {
        return 0;
    }
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr);
    if (reply == nullptr) {
        return 0;
    }
    // The reply is allocated for the caller to free, so the mask is copied out first.
    const std::uint16_t mask = reply->mask;
    std::free(reply);
    return flagsOf(mask);
}

// Mask 0x0009 (Shift and Mod1) gives shift and command. Bits not tested here, such as the pointer
// buttons, are dropped.
ModifierFlags HeldModifierKeys::flagsOf(std::uint16_t mask) {
    ModifierFlags flags = 0;
    if ((mask & XCB_MOD_MASK_SHIFT) != 0) flags |= Modifier::shift;
    if ((mask & XCB_MOD_MASK_LOCK) != 0) flags |= Modifier::capsLock;
    if ((mask & XCB_MOD_MASK_CONTROL) != 0) flags |= Modifier::control;
    if ((mask & XCB_MOD_MASK_5) != 0) flags |= Modifier::option;
    if ((mask & (XCB_MOD_MASK_1 | XCB_MOD_MASK_4)) != 0) flags |= Modifier::command;
    return flags;
}

}  // namespace velk
