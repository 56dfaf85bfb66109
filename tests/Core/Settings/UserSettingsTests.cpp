/*
 * Checks the static accessors of UserSettings against the declared defaults and the shared store:
 * a getter gives the stored value if it is usable and otherwise the declared default, and a setter
 * stores a plain Boolean or raw value under the setting's key. Tables list the settings and
 * enumeration cases, and loops run the same steps over them. Tests that write to the store remove
 * their keys again, because the store outlives a single test. Readings that need an unregistered
 * or broken declaration run in death-test child processes, so their state cannot leak into the
 * other tests.
 */
#include "Core/Settings/UserSettings.hpp"

#include "Core/Settings/PreferenceDefaults.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace velk {
namespace {

using Layout = UserSettings::KeyboardLayout;
using Dictionary = UserSettings::Dictionary;

// Each folder below this one stands in for the resources of the program and carries its own
// declaration of defaults.
const std::filesystem::path fixtures = std::filesystem::path(VELK_TEST_FIXTURES) / "PreferenceDefaults";

struct BooleanSetting {
    const char* key;
    bool (*get)();
    void (*set)(bool);
};

// A new Boolean setting has to be added here to be covered by the tests that loop over this table.
// The key must match the one used in the declaration, since it is used for the lookup there and in
// the store.
const BooleanSetting booleanSettings[] = {
    {"autoFormFractions", &UserSettings::autoFormFractions, &UserSettings::setAutoFormFractions},
    {"doubleSpaceForPeriod", &UserSettings::doubleSpaceForPeriod, &UserSettings::setDoubleSpaceForPeriod},
    {"capsLockSwitchesToABC", &UserSettings::capsLockSwitchesToABC, &UserSettings::setCapsLockSwitchesToABC},
    {"backspaceUndoesCorrection", &UserSettings::backspaceUndoesCorrection,
     &UserSettings::setBackspaceUndoesCorrection},
    {"autoCapitalizeAfterPunctuation", &UserSettings::autoCapitalizeAfterPunctuation,
     &UserSettings::setAutoCapitalizeAfterPunctuation},
    {"hapticFeedback", &UserSettings::hapticFeedback, &UserSettings::setHapticFeedback},
    {"hasOnboarded", &UserSettings::hasOnboarded, &UserSettings::setHasOnboarded},
    {"predictiveSuggestions", &UserSettings::predictiveSuggestions, &UserSettings::setPredictiveSuggestions},
    {"autocompleteSuggestions", &UserSettings::autocompleteSuggestions, &UserSettings::setAutocompleteSuggestions},
    {"slideToType", &UserSettings::slideToType, &UserSettings::setSlideToType},
    {"deleteSlideToTypeByWord", &UserSettings::deleteSlideToTypeByWord, &UserSettings::setDeleteSlideToTypeByWord},
    {"characterPreview", &UserSettings::characterPreview, &UserSettings::setCharacterPreview},
    {"keyboardClicks", &UserSettings::keyboardClicks, &UserSettings::setKeyboardClicks},
    {"keyboardHasFullAccess", &UserSettings::keyboardHasFullAccess, &UserSettings::setKeyboardHasFullAccess},
};

// Each setting goes through three states: nothing stored, the opposite of its default stored, and
// nothing stored again. With a declared default of true the getter must give true, then false,
// then true.
TEST(UserSettings, EveryBooleanReadsItsDeclaredDefaultAndThenWhatIsStored) {
    PreferenceDefaults::registerDefaults();
    const auto& declared = PreferenceDefaults::declaredDefaults();
    auto& store = UserSettings::sharedSuite();
    for (const auto& setting : booleanSettings) {
        SCOPED_TRACE(setting.key);
        const auto found = declared.find(setting.key);
        // Fatal on purpose: the next line dereferences the iterator, which is undefined for the
        // end of the map.
        ASSERT_NE(found, declared.end()) << "the declaration gives no default";
        ASSERT_TRUE(found->second.isBool());
        const bool declaredValue = found->second.asBool();
        EXPECT_EQ(setting.get(), declaredValue);

        // Storing the opposite of the default tells a getter that reads the store from one that
        // just repeats the default.
        setting.set(!declaredValue);
        EXPECT_EQ(store.object(setting.key), PropertyListValue(!declaredValue)) << "stored as a Boolean under its name";
        EXPECT_EQ(setting.get(), !declaredValue);
        store.removeObject(setting.key);
        EXPECT_EQ(setting.get(), declaredValue);
    }
}

// In the threadsafe style the child starts the test program anew instead of continuing from a fork
// of this process, so it does not inherit the defaults that earlier tests registered.
TEST(UserSettings, BooleansReadFalseBeforeTheDefaultsAreRegistered) {
    // A fresh process, whose registration domain is still empty.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child can report only through its exit code: 0 if all settings read false, 1 as soon as
    // one reads true.
    EXPECT_EXIT(
        {
            bool any = false;
            for (const auto& setting : booleanSettings) any = any || setting.get();
            std::exit(any ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(UserSettings, TheDeclarationNamesAChoiceForBothEnumerations) {
    const auto& declared = PreferenceDefaults::declaredDefaults();
    ASSERT_TRUE(declared.at("selectedKeyboardLayout").isString());
    // The declared text is parsed here and compared with the accessor's result, and the next check
    // pins both to one enumerator. A declaration changed to another valid layout would pass this
    // line and fail the next.
    EXPECT_EQ(UserSettings::keyboardLayout(declared.at("selectedKeyboardLayout").asString()),
              UserSettings::defaultKeyboardLayout());
    EXPECT_EQ(UserSettings::defaultKeyboardLayout(), Layout::imperial);
    ASSERT_TRUE(declared.at("selectedDictionary").isString());
    EXPECT_EQ(declared.at("selectedDictionary").asString(), "shavian-gb");
}

// The expected values name the British dictionary outright, so they depend on the declaration
// choosing "shavian-gb", which the test above checks.
TEST(UserSettings, SelectedDictionaryFallsBackToTheDeclaredOneWithoutRewriting) {
    PreferenceDefaults::registerDefaults();
    auto& store = UserSettings::sharedSuite();
    struct Case {
        const char* name;
        // Holds a property-list value and not a string, so that a stored value of the wrong type
        // can be a case too; nullopt means the key is removed.
        std::optional<PropertyListValue> stored;
        Dictionary expected;
    };
    // Only an exact raw value selects a dictionary. "Shavian-US" differs from "shavian-us" in case
    // alone and still gives the declared British one, not the American one.
    const Case cases[] = {
        {"nothing stored", std::nullopt, Dictionary::shavianBritish},
        {"American stored", "shavian-us", Dictionary::shavianAmerican},
        {"British stored", "shavian-gb", Dictionary::shavianBritish},
        {"a hand-written name", "shavian-uk", Dictionary::shavianBritish},
        {"another case", "Shavian-US", Dictionary::shavianBritish},
        {"a number", 1, Dictionary::shavianBritish},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        if (testCase.stored) {
            store.set("selectedDictionary", *testCase.stored);
        } else {
            // Needed even for the first case, as it makes the result independent of what an
            // earlier test left under the key.
            store.removeObject("selectedDictionary");
        }
        EXPECT_EQ(UserSettings::selectedDictionary(), testCase.expected);
        // Reading must not repair the store: after the fallback for "shavian-uk" the key still
        // holds "shavian-uk".
        if (testCase.stored) {
            EXPECT_EQ(store.object("selectedDictionary"), testCase.stored) << "left as it was";
        }
    }
    UserSettings::setSelectedDictionary(Dictionary::shavianAmerican);
    EXPECT_EQ(store.object("selectedDictionary"), PropertyListValue("shavian-us"));
    store.removeObject("selectedDictionary");
}

TEST(UserSettings, TheDefaultLayoutIsTheDeclaredOneWhateverIsStored) {
    auto& store = UserSettings::sharedSuite();
    // "duvo" is a valid raw value, so a default that consulted the store would come out as the
    // DUVO layout and not as the imperial one.
    store.set("selectedKeyboardLayout", "duvo");
    EXPECT_EQ(UserSettings::defaultKeyboardLayout(), Layout::imperial);
    store.removeObject("selectedKeyboardLayout");
}

// A declaration that names no usable choice is fatal at the moment a reading needs it, and the
// text on the error stream has to name the key at fault.
TEST(UserSettings, ADeclarationWithoutAUsableChoiceStopsTheReadingNamingKeyAndValue) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* folder;
        bool layout;  // which reading needs the declared default
        const char* message;
    };
    // The messages are regular expressions searched for in the child's error output. One folder
    // serves two cases, because its layout default is an unknown text and its dictionary default
    // is an integer; which error appears depends on the reading that is made.
    const Case cases[] = {
        {"layout-not-raw", true, "\"QWERTY\".*\"selectedKeyboardLayout\""},
        {"layout-not-raw", false, "the integer 1 .*\"selectedDictionary\""},
        {"no-layout-default", true, "no default.*\"selectedKeyboardLayout\""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.message);
        const std::string resources = (fixtures / testCase.folder).string();
        // The environment variable is set inside the child, so this process keeps its own
        // resources folder for the tests that follow.
        EXPECT_DEATH(
            {
                setenv("VELK_RESOURCES", resources.c_str(), 1);
                if (testCase.layout) {
                    (void)UserSettings::defaultKeyboardLayout();
                } else {
                    (void)UserSettings::selectedDictionary();
                }
            },
            testCase.message);
    }
}

TEST(UserSettings, KeyboardLayoutsAreTheFiveBuiltInOnes) {
    struct Case {
        Layout layout;
        const char* rawValue;
        const char* displayName;
    };
    const Case cases[] = {
        {Layout::igc, "igc", "Imperial Good Companion"},    {Layout::imperial, "imperial", "Velk Imperial"},
        {Layout::velkQWERTY, "velk-qwerty", "Velk QWERTY"}, {Layout::velkDUVO, "duvo", "Velk DUVO"},
        {Layout::velk2Layer, "2layer", "Velk 2-Layer"},
    };
    // Fatal because the loop uses one index for both arrays, and a shorter list of layouts would
    // be read past its end.
    ASSERT_EQ(std::size(cases), UserSettings::allKeyboardLayouts.size());
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& testCase = cases[index];
        SCOPED_TRACE(testCase.rawValue);
        EXPECT_EQ(UserSettings::allKeyboardLayouts[index], testCase.layout) << "in the order of all cases";
        EXPECT_EQ(rawValue(testCase.layout), testCase.rawValue);
        EXPECT_EQ(displayName(testCase.layout), testCase.displayName);
        EXPECT_EQ(UserSettings::keyboardLayout(testCase.rawValue), testCase.layout);
    }
    // Near misses: other letter case, a leading space, the empty text and a display name. Parsing
    // neither trims nor folds case, and it reports failure as nullopt without choosing a default.
    for (const char* text : {"QWERTY", "Igc", "IGC", "velk-QWERTY", "2Layer", " igc", "", "Velk DUVO"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(UserSettings::keyboardLayout(text), std::nullopt);
    }
}

TEST(UserSettings, DictionariesCarryTheirDialects) {
    struct Case {
        Dictionary dictionary;
        const char* rawValue;
        const char* displayName;
        const char* dialectCode;
        const char* latinDictionaryName;
    };
    const Case cases[] = {
        {Dictionary::shavianBritish, "shavian-gb", "Shavian (British)", "gb", "latin-gb"},
        {Dictionary::shavianAmerican, "shavian-us", "Shavian (American)", "us", "latin-us"},
    };
    // The sizes must agree before the loop indexes both arrays, and a dictionary added to the
    // enumeration list fails here until it gets a row.
    ASSERT_EQ(std::size(cases), UserSettings::allDictionaries.size());
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& testCase = cases[index];
        SCOPED_TRACE(testCase.rawValue);
        EXPECT_EQ(UserSettings::allDictionaries[index], testCase.dictionary);
        EXPECT_EQ(rawValue(testCase.dictionary), testCase.rawValue);
        EXPECT_EQ(displayName(testCase.dictionary), testCase.displayName);
        EXPECT_EQ(dialectCode(testCase.dictionary), testCase.dialectCode);
        EXPECT_EQ(latinDictionaryName(testCase.dictionary), testCase.latinDictionaryName);
        EXPECT_EQ(UserSettings::dictionary(testCase.rawValue), testCase.dictionary);
    }
    // "gb" is a dialect code and "latin-gb" a Latin dictionary name in the table above. Neither
    // may be taken for the raw value "shavian-gb".
    for (const char* text : {"shavian-uk", "Shavian-GB", "latin-gb", "gb", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(UserSettings::dictionary(text), std::nullopt);
    }
}

}  // namespace
}  // namespace velk
