#include "Core/Selection/DefaultSettingsProvider.hpp"

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

namespace velk {

LayoutChoice DefaultSettingsProvider::selectedLayout() const {
    // Made afresh on each reading: the library is a value over the folder and the defaults, and the
    // selection is only ever read from the defaults.
    return CustomLayoutLibrary(CustomLayoutLibrary::sharedDirectory(), UserDefaults::standard()).selection();
}

UserSettings::Dictionary DefaultSettingsProvider::selectedDictionary() const {
    return UserSettings::selectedDictionary();
}

bool DefaultSettingsProvider::autoFormFractions() const { return UserSettings::autoFormFractions(); }

bool DefaultSettingsProvider::autoCapitalizeAfterPunctuation() const {
    return UserSettings::autoCapitalizeAfterPunctuation();
}

bool DefaultSettingsProvider::doubleSpaceForPeriod() const { return UserSettings::doubleSpaceForPeriod(); }

bool DefaultSettingsProvider::hapticFeedback() const { return UserSettings::hapticFeedback(); }

bool DefaultSettingsProvider::hasOnboarded() const { return UserSettings::hasOnboarded(); }

void DefaultSettingsProvider::setHasOnboarded(bool onboarded) { UserSettings::setHasOnboarded(onboarded); }

}  // namespace velk
