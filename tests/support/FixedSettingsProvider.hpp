// A settings provider with fixed answers, for behaviours that read their switches through one.
#pragma once

#include "Core/Settings/LayoutChoice.hpp"
#include "Core/Settings/SettingsProvider.hpp"
#include "Core/Settings/UserSettings.hpp"

namespace velk::testing {

// Answers each settings query from a public field read at the time of the call, so a test can
// reassign a field between calls and the next query sees the new value. Nothing is stored outside
// the object and no change is announced. Unless a test sets them, the switches are all false, the
// layout is the igc template and the dictionary is shavianBritish.
class FixedSettingsProvider : public SettingsProvider {
public:
    LayoutChoice layout = LayoutChoice::template_(UserSettings::KeyboardLayout::igc);
    UserSettings::Dictionary dictionary = UserSettings::Dictionary::shavianBritish;
    bool fractions = false;
    bool capitalizeAfterPunctuation = false;
    bool doubleSpace = false;
    bool haptics = false;
    bool onboarded = false;

    [[nodiscard]] LayoutChoice selectedLayout() const override { return layout; }
    [[nodiscard]] UserSettings::Dictionary selectedDictionary() const override { return dictionary; }
    [[nodiscard]] bool autoFormFractions() const override { return fractions; }
    [[nodiscard]] bool autoCapitalizeAfterPunctuation() const override { return capitalizeAfterPunctuation; }
    [[nodiscard]] bool doubleSpaceForPeriod() const override { return doubleSpace; }
    [[nodiscard]] bool hapticFeedback() const override { return haptics; }
    [[nodiscard]] bool hasOnboarded() const override { return onboarded; }
    // Writes the same field that hasOnboarded() reads, so a test can check what the code under
    // test stored.
    void setHasOnboarded(bool value) override { onboarded = value; }
};

}  // namespace velk::testing
