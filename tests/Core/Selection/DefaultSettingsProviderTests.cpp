/*
 * Checks that the settings provider reads through to the shared preference suite at each call and
 * turns stored values into typed choices. Each test registers the defaults, stores raw values
 * under their keys, compares what the provider returns, and removes the keys again. The suite is
 * shared by the tests, so a key left behind would carry over into the next one run in the same
 * process.
 */
#include "Core/Selection/DefaultSettingsProvider.hpp"

#include "Core/Settings/LayoutChoice.hpp"
#include "Core/Settings/PreferenceDefaults.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velk {
namespace {

using Dictionary = UserSettings::Dictionary;
using Layout = UserSettings::KeyboardLayout;

// Pairs a stored key with the getter that should reflect it, so one loop can cover all the
// switches.
struct Reading {
    const char* key;
    bool (SettingsProvider::*get)() const;
};

const Reading readings[] = {
    {"autoFormFractions", &SettingsProvider::autoFormFractions},
    {"autoCapitalizeAfterPunctuation", &SettingsProvider::autoCapitalizeAfterPunctuation},
    {"doubleSpaceForPeriod", &SettingsProvider::doubleSpaceForPeriod},
    {"hapticFeedback", &SettingsProvider::hapticFeedback},
    {"hasOnboarded", &SettingsProvider::hasOnboarded},
};

TEST(DefaultSettingsProvider, ReadsEachSwitchAnewWithTheDefaultsBooleanReading) {
    PreferenceDefaults::registerDefaults();
    auto& store = UserSettings::sharedSuite();
    // Built once, before any value is stored; a provider that kept its first reading would fail
    // the second check in the loop.
    const DefaultSettingsProvider provider;
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.key);
        store.set(reading.key, true);
        // The inner parentheses are required, because a call binds more tightly than the member
        // pointer operator.
        EXPECT_TRUE((provider.*reading.get)());
        store.set(reading.key, false);
        EXPECT_FALSE((provider.*reading.get)());
        // The user defaults' coercions apply: a stored "YES" is on.
        store.set(reading.key, std::string("YES"));
        EXPECT_TRUE((provider.*reading.get)());
        store.removeObject(reading.key);
    }
}

TEST(DefaultSettingsProvider, WritingHasOnboardedStoresABoolean) {
    PreferenceDefaults::registerDefaults();
    auto& store = UserSettings::sharedSuite();
    DefaultSettingsProvider provider;
    provider.setHasOnboarded(true);
    // Comparing the stored object itself shows that a real boolean was written; a stored "YES"
    // would also read as true.
    EXPECT_EQ(store.object("hasOnboarded"), PropertyListValue(true));
    EXPECT_TRUE(UserSettings::hasOnboarded());
    provider.setHasOnboarded(false);
    // False is written as a value; the key is not simply removed.
    EXPECT_EQ(store.object("hasOnboarded"), PropertyListValue(false));
    store.removeObject("hasOnboarded");
}

TEST(DefaultSettingsProvider, AnUnknownDictionaryReadsTheDeclaredDefault) {
    PreferenceDefaults::registerDefaults();
    auto& store = UserSettings::sharedSuite();
    const DefaultSettingsProvider provider;
    store.set("selectedDictionary", std::string("shavian-us"));
    EXPECT_EQ(provider.selectedDictionary(), Dictionary::shavianAmerican);
    store.set("selectedDictionary", std::string("Shavian-US"));
    // The capitalised spelling counts as unknown. The expected value is looked up in the declared
    // defaults, so changing that default does not break the test.
    EXPECT_EQ(provider.selectedDictionary(),
              UserSettings::dictionary(PreferenceDefaults::declaredDefaults().at("selectedDictionary").asString()));
    store.removeObject("selectedDictionary");
}

TEST(DefaultSettingsProvider, SelectedLayoutFollowsTheLayoutPreferences) {
    PreferenceDefaults::registerDefaults();
    auto& store = UserSettings::sharedSuite();
    const DefaultSettingsProvider provider;
    // Nothing is stored yet, so this reads the registered default and relies on earlier tests
    // having removed their keys.
    EXPECT_EQ(provider.selectedLayout(), LayoutChoice::template_(UserSettings::defaultKeyboardLayout()));

    store.set("selectedKeyboardLayout", std::string("duvo"));
    EXPECT_EQ(provider.selectedLayout(), LayoutChoice::template_(Layout::velkDUVO));
    // The value "custom" names no template; it sends the provider to the second key for the
    // layout's name, so both are needed.
    store.set("selectedKeyboardLayout", std::string("custom"));
    store.set("selectedCustomLayout", std::string("Mine"));
    EXPECT_EQ(provider.selectedLayout(), LayoutChoice::custom("Mine"));

    store.removeObject("selectedKeyboardLayout");
    store.removeObject("selectedCustomLayout");
}

}  // namespace
}  // namespace velk
