/*
 * Passes each property on to the static functions of UserSettings, so the model has no copy that
 * could go stale. Reads go straight through, while writes go by way of announced, which tells the
 * observers and then calls the setter it was given as a function pointer.
 */
#include "Core/Settings/SettingsModel.hpp"

namespace velk {

namespace {

// Observers hear of the change before the store holds it, as views of an observable object expect.
template <class Value>
void announced(const SettingsModel& model, void (*store)(Value), Value value) {
    // An observer that reads the model during this call still gets the old value. If the call
    // throws, nothing is stored.
    model.objectWillChange().send();
    store(value);
}

}  // namespace

UserSettings::Dictionary SettingsModel::selectedDictionary() const { return UserSettings::selectedDictionary(); }

void SettingsModel::setSelectedDictionary(UserSettings::Dictionary dictionary) {
    // Value is deduced from both the pointer and the argument, so the two types must match
    // exactly.
    announced(*this, &UserSettings::setSelectedDictionary, dictionary);
}

bool SettingsModel::autoFormFractions() const { return UserSettings::autoFormFractions(); }

void SettingsModel::setAutoFormFractions(bool on) { announced(*this, &UserSettings::setAutoFormFractions, on); }

bool SettingsModel::doubleSpaceForPeriod() const { return UserSettings::doubleSpaceForPeriod(); }

void SettingsModel::setDoubleSpaceForPeriod(bool on) { announced(*this, &UserSettings::setDoubleSpaceForPeriod, on); }

bool SettingsModel::capsLockSwitchesToABC() const { return UserSettings::capsLockSwitchesToABC(); }

void SettingsModel::setCapsLockSwitchesToABC(bool on) { announced(*this, &UserSettings::setCapsLockSwitchesToABC, on); }

bool SettingsModel::backspaceUndoesCorrection() const { return UserSettings::backspaceUndoesCorrection(); }

void SettingsModel::setBackspaceUndoesCorrection(bool on) {
    announced(*this, &UserSettings::setBackspaceUndoesCorrection, on);
}

}  // namespace velk
