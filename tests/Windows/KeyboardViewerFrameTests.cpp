/*
 * Checks the size of the keyboard viewer's window and how its frame is kept between runs. Sizes
 * are derived from a width: the padded keyboard is scaled to it and a strip of 24 is added on top.
 * The frame tests write to a defaults file in a temporary folder and read it back through
 * KeyboardViewerFrame.
 */
#include "Windows/KeyboardViewerFrame.hpp"

#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "support/GeneratedData.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TemporaryConfigHome.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace velk {
namespace {

TEST(KeyboardViewerFrame, TheContentKeepsTheKeyboardsProportionsUnderTheStripDownToTheMinimumWidth) {
    VELK_REQUIRE_GENERATED_DATA(Bundle::main().url("igc-mapping", "json"), "the built-in layouts");
    for (const UserSettings::KeyboardLayout layout : UserSettings::allKeyboardLayouts) {
        const ViewedKeyboard keyboard(
            KeyboardDefinitionLoader::loadLayout(layout, nullptr, std::make_shared<testing::RecordingLogger>())
                .keyLayer("desktop"));
        const Size natural = keyboard.restingFaces().naturalSize();
        const double s = keyboard.margin();
        struct Case {
            double asked;
            double width;  // given by a user resize
        };
        // Widths below 320 are raised to 320, so 319 and 100 both give 320, while larger ones are
        // kept.
        for (const Case c : {Case{640, 640}, Case{320, 320}, Case{1200, 1200}, Case{319, 320}, Case{100, 320}}) {
            const Size size = KeyboardViewerFrame::resized(keyboard, c.asked);
            EXPECT_DOUBLE_EQ(size.width, c.width) << c.asked;
            // The strip does not scale. A padded keyboard of 800 by 300 at width 640 would be 300
            // * 640 / 800 + 24 = 264 high.
            EXPECT_NEAR(size.height, (natural.height + 2 * s) * c.width / (natural.width + 2 * s) + 24, 1e-9)
                << c.asked;
        }
        EXPECT_DOUBLE_EQ(KeyboardViewerFrame::contentSize(keyboard, 200).width, 200) << "unclamped";
    }
}

TEST(KeyboardViewerFrame, ASavedFrameTooNarrowStartsAtTheDefaultWidth) {
    // A saved width below the minimum is replaced by the default, not raised: 319 gives 640,
    // whereas a resize to 319 gives 320.
    EXPECT_DOUBLE_EQ(KeyboardViewerFrame::startingWidth(319), 640);
    EXPECT_DOUBLE_EQ(KeyboardViewerFrame::startingWidth(0), 640);
    EXPECT_DOUBLE_EQ(KeyboardViewerFrame::startingWidth(320), 320);
    EXPECT_DOUBLE_EQ(KeyboardViewerFrame::startingWidth(900), 900);
}

TEST(KeyboardViewerFrame, TheFrameIsSavedUnderItsNameAndUnreadableOnesAreIgnored) {
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder.path() / "defaults.json");
    EXPECT_FALSE(KeyboardViewerFrame::saved(defaults));
    KeyboardViewerFrame::save(defaults, {-120, 40, 640, 251});
    // A negative origin is valid; only the size has to be positive.
    EXPECT_EQ(KeyboardViewerFrame::saved(defaults), (Rect{-120, 40, 640, 251}));
    EXPECT_TRUE(defaults.string("KeyboardViewer"));
    // Covers too few and too many numbers, text, and sizes that are not positive. NaN needs its
    // own case because every ordered comparison with it is false, so a test for "zero or less"
    // would let it through.
    for (const char* unreadable : {"", "1 2 3", "1 2 3 4 5", "a b c d", "1 2 0 4", "1 2 3 -4", "1 2 nan 4"}) {
        defaults.set("KeyboardViewer", PropertyListValue(std::string(unreadable)));
        EXPECT_FALSE(KeyboardViewerFrame::saved(defaults)) << '"' << unreadable << '"';
    }
    defaults.set("KeyboardViewer", PropertyListValue(3.0));
    EXPECT_FALSE(KeyboardViewerFrame::saved(defaults)) << "a number alone";
}

}  // namespace
}  // namespace velk
