// The settings a typing behaviour or a dictionary lookup depends on, behind an interface so that a host
// or a test can answer them with other values.
#pragma once

#include "Core/Settings/LayoutChoice.hpp"
#include "Core/Settings/UserSettings.hpp"

namespace velk {

class SettingsProvider {
public:
    SettingsProvider() = default;
    SettingsProvider(const SettingsProvider&) = delete;
    SettingsProvider& operator=(const SettingsProvider&) = delete;
    virtual ~SettingsProvider() = default;

    [[nodiscard]] virtual LayoutChoice selectedLayout() const = 0;
    [[nodiscard]] virtual UserSettings::Dictionary selectedDictionary() const = 0;
    [[nodiscard]] virtual bool autoFormFractions() const = 0;
    [[nodiscard]] virtual bool autoCapitalizeAfterPunctuation() const = 0;
    [[nodiscard]] virtual bool doubleSpaceForPeriod() const = 0;
    [[nodiscard]] virtual bool hapticFeedback() const = 0;
    [[nodiscard]] virtual bool hasOnboarded() const = 0;
    virtual void setHasOnboarded(bool onboarded) = 0;
};

}  // namespace velk
