/*
 * Checks that the program shares one keyboard, reported as connected, and in which order a change
 * reaches its two kinds of subscribers.
 */
#include "Editor/HardwareKeyboard.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace velk {
namespace {

TEST(HardwareKeyboard, ThisDeviceHasOneSharedConnectedKeyboard) {
    EXPECT_TRUE(HardwareKeyboard::ofThisDevice()->isConnected());
    EXPECT_EQ(HardwareKeyboard::ofThisDevice().get(), HardwareKeyboard::ofThisDevice().get());
}

TEST(HardwareKeyboard, AnnouncesAChangeAndThenSendsTheNewValue) {
    HardwareKeyboard keyboard(false);
    std::vector<bool> heard;
    int willChange = 0;
    const auto announced = keyboard.objectWillChange().subscribe([&] {
        ++willChange;
        // Runs before the value moves, so it still reads false; the true comes afterwards from the
        // other subscription.
        heard.push_back(keyboard.isConnected());
    });
    const auto sent = keyboard.subscribeToIsConnected([&](bool connected) { heard.push_back(connected); });
    keyboard.setConnected(true);
    EXPECT_EQ(willChange, 1);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace velk
