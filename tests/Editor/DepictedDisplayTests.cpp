/*
 * Checks the keyboard size chosen for a screen on both sides of each limit, and that the globe
 * setting has no influence on it.
 */
#include "Editor/DepictedDisplay.hpp"

// The size reads a setting from the standard user defaults.
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(DepictedDisplay, TheScreenSizeGivesTheKeyboardSize) {
    // Both sides must reach a limit: 600 by 700 is mid-size, but 599 by 1000 and 1000 by 699 are
    // compact. Likewise 1200 by 800 misses full size by its height.
    const struct {
        double width;
        double height;
        KeyboardSize size;
    } cases[] = {
        {599, 1000, KeyboardSize::compact},   {1000, 699, KeyboardSize::compact}, {600, 700, KeyboardSize::midSize},
        {1200, 800, KeyboardSize::midSize},   {899, 1200, KeyboardSize::midSize}, {900, 900, KeyboardSize::fullSize},
        {1366, 1024, KeyboardSize::fullSize},
    };
    for (const auto& c : cases) {
        for (const bool globe : {false, true}) {
            const DepictedDisplay display{{c.width, c.height}, globe};
            EXPECT_EQ(display.keyboardSize(), c.size) << c.width << " x " << c.height << " globe " << globe;
        }
    }
}

}  // namespace
}  // namespace velk
