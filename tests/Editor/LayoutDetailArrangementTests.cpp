/*
 * Checks how the detail pane is arranged. The pane's size decides whether text and keyboard stand
 * side by side, while the window's size and an optional device decide the margin, the spacing, the
 * largest letter and which way the device is turned. Both tests pass plain sizes to
 * LayoutDetailArrangement::of, so they need no session.
 */
#include "Editor/LayoutDetailArrangement.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace velk {
namespace {

const DepictedDisplay phone{{390, 844}, false};

TEST(LayoutDetailArrangement, ShortWidePanesPutTheKeyboardBesideTheText) {
    const struct {
        Size pane;
        bool isSideBySide;
        double text;
        double keyboard;
    } cases[] = {
        {{700, 350}, true, 0.45 * 668, 668 - 0.45 * 668 - 14},
        {{380, 390}, false, 348, 348},  // short, but not wider than high
        {{900, 400}, false, 868, 868},  // 400 is not less than 400
        {{900, 399}, true, 0.45 * 868, 868 - 0.45 * 868 - 14},
    };
    for (const auto& [pane, isSideBySide, text, keyboard] : cases) {
        SCOPED_TRACE(::testing::Message() << pane.width << " x " << pane.height);
        // Without a device the margin is 16 and the spacing 14, even in this wide window. A 700 x
        // 350 pane thus leaves 668: 0.45 of it, 300.6, goes to the text and 668 - 300.6 - 14 =
        // 353.4 to the keyboard. A stacked pane 380 wide gives both the full 348.
        const auto arrangement = LayoutDetailArrangement::of(pane, {1000, 700}, std::nullopt);
        EXPECT_EQ(arrangement.isSideBySide, isSideBySide);
        EXPECT_DOUBLE_EQ(arrangement.textWidth, text);
        EXPECT_DOUBLE_EQ(arrangement.ligaturesWidth, text);
        EXPECT_DOUBLE_EQ(arrangement.keyboardWidth, keyboard);
    }
}

TEST(LayoutDetailArrangement, ADeviceInAWideWindowIsRoomyAndTurnedWhenTheWindowLiesFlat) {
    const struct {
        const char* what;
        Size window;
        std::optional<DepictedDisplay> device;
        double margin;
        double spacing;
        std::optional<DepictedDisplay> display;
        double largestLetter;
    } cases[] = {
        {"the application's Mac keyboard, wide", {1400, 700}, std::nullopt, 16, 14, std::nullopt, 17},
        {"the application's Mac keyboard, narrow", {600, 700}, std::nullopt, 16, 14, std::nullopt, 17},
        {"a device in a flat wide window", {1000, 700}, phone, 24, 20, DepictedDisplay{{844, 390}, false}, 34},
        {"a device in an upright wide window", {1000, 1200}, phone, 24, 20, phone, 34},
        {"a device in a narrow flat window", {849, 700}, phone, 16, 14, phone, 34},
        {"the globe flag stays when turned",
         {900, 600},
         DepictedDisplay{{390, 844}, true},
         24,
         20,
         DepictedDisplay{{844, 390}, true},
         34},
    };
    for (const auto& [what, window, device, margin, spacing, display, largestLetter] : cases) {
        SCOPED_TRACE(what);
        // This pane is higher than wide, so the keyboard spans it less both margins: 568 with a
        // margin of 16, 552 with 24.
        const auto arrangement = LayoutDetailArrangement::of({600, 800}, window, device);
        EXPECT_DOUBLE_EQ(arrangement.margin, margin);
        EXPECT_DOUBLE_EQ(arrangement.spacing, spacing);
        // Turning swaps 390 x 844 to 844 x 390. It takes a window that is both wide and wider than
        // high: at 849 x 700 the phone stays upright.
        EXPECT_EQ(arrangement.display, display);
        EXPECT_DOUBLE_EQ(arrangement.largestLetterSize, largestLetter);
        EXPECT_DOUBLE_EQ(arrangement.keyboardWidth, 600 - 2 * margin);
    }
}

}  // namespace
}  // namespace velk
