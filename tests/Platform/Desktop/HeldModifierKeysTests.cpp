/*
 * Checks the modifier reader in two halves: the pure translation of a server mask into flags, and
 * live reads through a connection to a virtual display. For the live reads a second connection
 * presses and releases keys, so the reader must see state that it did not cause.
 */
#include "Platform/Desktop/HeldModifierKeys.hpp"

#include "support/VirtualDisplay.hpp"

#include <xcb/xtest.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace velk {
namespace {

TEST(HeldModifierKeys, TurnsTheServersMaskIntoTheFlagsOfKeyEvents) {
    struct Case {
        std::uint16_t mask;
        ModifierFlags flags;
    };
    // Mod1 and Mod4 both give command, and the last row adds a pointer button bit, which must
    // leave no flag behind.
    const Case cases[] = {
        {0, 0},
        {XCB_MOD_MASK_SHIFT, Modifier::shift},
        {XCB_MOD_MASK_LOCK, Modifier::capsLock},
        {XCB_MOD_MASK_CONTROL, Modifier::control},
        {XCB_MOD_MASK_5, Modifier::option},
        {XCB_MOD_MASK_1, Modifier::command},
        {XCB_MOD_MASK_4, Modifier::command},
        {XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_5 | XCB_BUTTON_MASK_1, Modifier::shift | Modifier::option},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeldModifierKeys::flagsOf(c.mask), c.flags) << c.mask;
    }
}

// Keys held by another client, as the user holds them typing into another application.
TEST(HeldModifierKeys, ReadsTheKeysHeldOnTheDisplay) {
    testing::VirtualDisplay display;
    const std::unique_ptr<HeldModifierKeys> keys = HeldModifierKeys::connect(display.name().c_str());
    ASSERT_NE(keys, nullptr);
    // xcb_connect returns a connection object even on failure, so the error check replaces a null
    // check.
    xcb_connection_t* other = xcb_connect(display.name().c_str(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(other), 0);
    const auto fake = [other](std::uint8_t type, std::uint8_t keycode) {
        xcb_test_fake_input(other, type, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        // Waiting for this reply flushes the fake key and, as the server handles a connection's
        // requests in order, ensures it was processed before held() asks.
        std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    };
    // The X server's standard key codes of the left Shift and Control keys.
    constexpr std::uint8_t leftShift = 50, leftControl = 37;
    EXPECT_EQ(keys->held(), 0U);
    fake(XCB_KEY_PRESS, leftShift);
    EXPECT_EQ(keys->held(), Modifier::shift);
    fake(XCB_KEY_PRESS, leftControl);
    EXPECT_EQ(keys->held(), Modifier::shift | Modifier::control);
    fake(XCB_KEY_RELEASE, leftShift);
    fake(XCB_KEY_RELEASE, leftControl);
    EXPECT_EQ(keys->held(), 0U);
    xcb_disconnect(other);
}

// Relies on no server running as display 4095.
TEST(HeldModifierKeys, NoDisplayGivesNoReader) { EXPECT_EQ(HeldModifierKeys::connect(":4095"), nullptr); }

}  // namespace
}  // namespace velk
