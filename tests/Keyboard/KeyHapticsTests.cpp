/*
 * Sends each kind of haptic feedback to a recording engine and compares the style and intensity of
 * the taps, in order. The setting is read at the moment of the tap, so switching it on takes
 * effect with the same engine in place.
 */
#include "Keyboard/KeyHaptics.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace velk {
namespace {

class RecordingHapticEngine final : public HapticEngine {
public:
    void impact(HapticStyle style, double intensity) override { taps.emplace_back(style, intensity); }
    std::vector<std::pair<HapticStyle, double>> taps;
};

TEST(KeyHaptics, EachFeedbackTapsWithItsStyleAndIntensityWhileTheSettingIsOn) {
    auto engine = std::make_shared<RecordingHapticEngine>();
    KeyHaptics::setEngine(engine);

    // Nothing from this silenced press may turn up later, since the list compared at the end has
    // to match exactly.
    UserSettings::setHapticFeedback(false);
    KeyHaptics::keyPress();
    EXPECT_TRUE(engine->taps.empty());

    UserSettings::setHapticFeedback(true);
    KeyHaptics::keyPress();
    KeyHaptics::shiftActivation();
    KeyHaptics::selectionChange();
    KeyHaptics::longPress();
    const std::vector<std::pair<HapticStyle, double>> expected{
        {HapticStyle::light, 0.75}, {HapticStyle::light, 0.75}, {HapticStyle::light, 0.75}, {HapticStyle::soft, 0.9}};
    EXPECT_EQ(engine->taps, expected);
}

}  // namespace
}  // namespace velk
