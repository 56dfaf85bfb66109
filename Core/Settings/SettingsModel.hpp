// The observable model behind the settings page. It stores nothing itself: every property reads and
// writes the user defaults, and only writes made through the model tell its observers.
#pragma once

#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/Observable.hpp"

namespace velk {

class SettingsModel : public ObservableObject {
public:
    SettingsModel() = default;

    // Each setter sends objectWillChange() first, also when the value is already stored.

    [[nodiscard]] UserSettings::Dictionary selectedDictionary() const;
    void setSelectedDictionary(UserSettings::Dictionary dictionary);
    [[nodiscard]] bool autoFormFractions() const;
    void setAutoFormFractions(bool on);
    [[nodiscard]] bool doubleSpaceForPeriod() const;
    void setDoubleSpaceForPeriod(bool on);
    [[nodiscard]] bool capsLockSwitchesToABC() const;
    void setCapsLockSwitchesToABC(bool on);
    [[nodiscard]] bool backspaceUndoesCorrection() const;
    void setBackspaceUndoesCorrection(bool on);
};

}  // namespace velk
