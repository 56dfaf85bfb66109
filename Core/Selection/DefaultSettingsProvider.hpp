// The settings provider over the standard user defaults. It keeps nothing, so every reading sees the
// latest stored value; like the user defaults it may be read on any thread.
#pragma once

#include "Core/Settings/LayoutChoice.hpp"
#include "Core/Settings/SettingsProvider.hpp"
#include "Core/Settings/UserSettings.hpp"

namespace velk {

class DefaultSettingsProvider : public SettingsProvider {
public:
    DefaultSettingsProvider() = default;

    // The selection of the custom-layout library in its shared folder.
    [[nodiscard]] LayoutChoice selectedLayout() const override;
    [[nodiscard]] UserSettings::Dictionary selectedDictionary() const override;
    [[nodiscard]] bool autoFormFractions() const override;
    [[nodiscard]] bool autoCapitalizeAfterPunctuation() const override;
    [[nodiscard]] bool doubleSpaceForPeriod() const override;
    [[nodiscard]] bool hapticFeedback() const override;
    [[nodiscard]] bool hasOnboarded() const override;
    void setHasOnboarded(bool onboarded) override;
};

}  // namespace velk
