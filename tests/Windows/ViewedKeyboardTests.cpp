#include "Windows/ViewedKeyboard.hpp"

#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "support/GeneratedData.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace velk {
namespace {

ViewedKeyboard desktopKeyboard(UserSettings::KeyboardLayout layout) {
    return ViewedKeyboard(
        KeyboardDefinitionLoader::loadLayout(layout, nullptr, std::make_shared<testing::RecordingLogger>())
            .keyLayer("desktop"));
}

TEST(ViewedKeyboard, MapsDrawnPointsToTheKeysNaturalCoordinatesAtAnyWidth) {
    VELK_REQUIRE_GENERATED_DATA(Bundle::main().url("igc-mapping", "json"), "the built-in layouts");
    for (const UserSettings::KeyboardLayout layout : UserSettings::allKeyboardLayouts) {
        const ViewedKeyboard keyboard = desktopKeyboard(layout);
        const double s = keyboard.margin();
        ASSERT_GT(s, 0) << "every built-in layer has its key spacing";
        const double natural = keyboard.paddedSize().width;
        struct Case {
            double k;
            Point at;  // natural
        };
        for (const Case c : {Case{1, {0, 0}}, Case{2, {10, 20}}, Case{0.5, {100, 30}}, Case{2, {-s, -s}}}) {
            const Point drawn{c.k * (c.at.x + s), c.k * (c.at.y + s)};
            const Point mapped = keyboard.natural(drawn, c.k * natural);
            EXPECT_NEAR(mapped.x, c.at.x, 1e-9) << c.k;
            EXPECT_NEAR(mapped.y, c.at.y, 1e-9) << c.k;
        }
        EXPECT_NEAR(keyboard.height(2 * natural), 2 * keyboard.paddedSize().height, 1e-9);
    }
}

TEST(ViewedKeyboard, ACalloutRisesIntoTheMarginAndHeadroomAndNoFurther) {
    VELK_REQUIRE_GENERATED_DATA(Bundle::main().url("igc-mapping", "json"), "the built-in layouts");
    const ViewedKeyboard keyboard = desktopKeyboard(UserSettings::KeyboardLayout::igc);
    const double s = keyboard.margin();
    const double width = 2 * keyboard.paddedSize().width;  // k = 2: 24 drawn points of headroom are 12 natural
    EXPECT_DOUBLE_EQ(keyboard.calloutDrop(10, 24, width), 0) << "below the top edge";
    EXPECT_DOUBLE_EQ(keyboard.calloutDrop(-(s + 12), 24, width), 0) << "just at the top of the headroom";
    EXPECT_DOUBLE_EQ(keyboard.calloutDrop(-(s + 12) - 5, 24, width), 5) << "pushed down just far enough";
}

}  // namespace
}  // namespace velk
