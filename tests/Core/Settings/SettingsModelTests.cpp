/*
 * Drives a SettingsModel against the shared settings store and checks what its setters write and
 * when its change notice fires relative to that write. A table pairs a store key with the getter
 * and setter for it, so one loop covers the Boolean settings, while the dictionary choice has a
 * test of its own. The store is shared by the whole process, so each test registers the defaults
 * first and removes the keys it wrote before it ends.
 */
#include "Core/Settings/SettingsModel.hpp"

#include "Core/Settings/PreferenceDefaults.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velk {
namespace {

using Dictionary = UserSettings::Dictionary;

struct Toggle {
    const char* key;
    bool (SettingsModel::*get)() const;
    void (SettingsModel::*set)(bool);
};

const Toggle toggles[] = {
    {"autoFormFractions", &SettingsModel::autoFormFractions, &SettingsModel::setAutoFormFractions},
    {"doubleSpaceForPeriod", &SettingsModel::doubleSpaceForPeriod, &SettingsModel::setDoubleSpaceForPeriod},
    {"capsLockSwitchesToABC", &SettingsModel::capsLockSwitchesToABC, &SettingsModel::setCapsLockSwitchesToABC},
    {"backspaceUndoesCorrection", &SettingsModel::backspaceUndoesCorrection,
     &SettingsModel::setBackspaceUndoesCorrection},
};

TEST(SettingsModel, EachToggleNotifiesOnceBeforeItStoresABoolean) {
    PreferenceDefaults::registerDefaults();
    auto& store = UserSettings::sharedSuite();
    SettingsModel model;
    for (const Toggle& toggle : toggles) {
        SCOPED_TRACE(toggle.key);
        // The second false sets a value that is already stored, which is the case that shows an
        // unchanged value still sends a notice.
        for (const bool value : {true, false, false}) {
            int notices = 0;
            std::optional<bool> storedWhenNotified;
            // The lambda holds references to the two locals above, so they are declared before the
            // subscription and outlive it.
            const Subscription subscription = model.objectWillChange().subscribe([&] {
                ++notices;
                storedWhenNotified = store.boolForKey(toggle.key);
            });
            const bool before = (model.*toggle.get)();
            (model.*toggle.set)(value);
            // The notice comes while the old value is still stored, also when nothing changes.
            EXPECT_EQ(notices, 1);
            // The subscriber reads the store while the setter is still running. In the step from
            // true to false it must see true; a setter that wrote first would show false here.
            EXPECT_EQ(storedWhenNotified, before);
            EXPECT_EQ(store.object(toggle.key), PropertyListValue(value));
            EXPECT_EQ((model.*toggle.get)(), value);
        }
        // Without a stored value the registered default applies again, so later tests do not
        // inherit the last false.
        store.removeObject(toggle.key);
    }
}

TEST(SettingsModel, FollowsWritesMadeElsewhereWithoutNotifying) {
    PreferenceDefaults::registerDefaults();
    SettingsModel model;
    int notices = 0;
    const Subscription subscription = model.objectWillChange().subscribe([&] { ++notices; });

    UserSettings::setAutoFormFractions(true);
    EXPECT_TRUE(model.autoFormFractions());
    UserSettings::setAutoFormFractions(false);
    EXPECT_FALSE(model.autoFormFractions());
    EXPECT_EQ(notices, 0);
    UserSettings::sharedSuite().removeObject("autoFormFractions");
}

TEST(SettingsModel, DictionaryIsStoredByItsRawValueAndAnUnknownOneReadsTheDeclaredDefault) {
    PreferenceDefaults::registerDefaults();
    auto& store = UserSettings::sharedSuite();
    // The expected fallback is taken from the declaration, so this test keeps holding if another
    // dictionary is declared. The dereference needs the declared text to be a known raw value.
    const Dictionary declared =
        *UserSettings::dictionary(PreferenceDefaults::declaredDefaults().at("selectedDictionary").asString());
    SettingsModel model;
    int notices = 0;
    const Subscription subscription = model.objectWillChange().subscribe([&] { ++notices; });

    model.setSelectedDictionary(Dictionary::shavianAmerican);
    EXPECT_EQ(store.string("selectedDictionary"), "shavian-us");
    EXPECT_EQ(model.selectedDictionary(), Dictionary::shavianAmerican);
    model.setSelectedDictionary(Dictionary::shavianBritish);
    EXPECT_EQ(store.string("selectedDictionary"), "shavian-gb");
    EXPECT_EQ(notices, 2);

    // The setter takes only enumerators, so an unknown name has to be written straight into the
    // store.
    store.set("selectedDictionary", std::string("shavian-au"));
    EXPECT_EQ(model.selectedDictionary(), declared);
    store.removeObject("selectedDictionary");
    EXPECT_EQ(model.selectedDictionary(), declared);
}

}  // namespace
}  // namespace velk
