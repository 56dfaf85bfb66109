/*
 * Checks how the specifiers of a settings property list become default values for preferences, and
 * how unsound ones are refused. Specifiers built in memory cover the mapping and its exceptions,
 * and fixture files cover the reading. Child processes cover the first use, where the resource
 * folder comes from the environment. The last test registers the shipped defaults in the
 * process-wide UserDefaults and checks that a stored value outranks a declared one.
 */
#include "Core/Settings/PreferenceDefaults.hpp"

#include "Platform/Foundation/UserDefaults.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velk {
namespace {

using Dictionary = PropertyListValue::Dictionary;
using Array = PropertyListValue::Array;
using Kind = PreferenceDefaults::DeclarationError::Kind;

// Each folder below this one serves as a resource folder with its own Settings.bundle, or lacks
// one on purpose.
const std::filesystem::path fixtures = std::filesystem::path(VELK_TEST_FIXTURES) / "PreferenceDefaults";

// A specifier with a title but no key, so it declares no default.
PropertyListValue group(const char* title) { return Dictionary{{"Type", "PSGroupSpecifier"}, {"Title", title}}; }

// The value may be of whatever kind a case needs. The type stays that of a toggle even for strings
// and arrays, so the results also show that the type does not restrict the value.
PropertyListValue toggle(const char* key, PropertyListValue value) {
    return Dictionary{{"Type", "PSToggleSwitchSpecifier"}, {"Key", key}, {"DefaultValue", std::move(value)}};
}

TEST(PreferenceDefaults, BuildsTheDefaultsTheSpecifiersDeclare) {
    struct Case {
        const char* name;
        std::vector<PropertyListValue> specifiers;
        std::map<std::string, PropertyListValue> expected;
    };
    // A repeated key is accepted when its defaults are equal and gives one entry. Specifiers
    // without a usable key are skipped without an error: one has the number 5 as its key, one has
    // no key, and one is not a dictionary at all.
    const Case cases[] = {
        {"only a group", {group("Typing")}, {}},
        {"no specifiers", {}, {}},
        {"a declaration of each kind",
         {group("Typing"), toggle("autoFormFractions", true), toggle("selectedDictionary", "shavian-gb"),
          toggle("inputMenuLayouts", Array{"igc", "duvo"}), toggle("limits", Dictionary{{"max", 3}})},
         {{"autoFormFractions", true},
          {"selectedDictionary", "shavian-gb"},
          {"inputMenuLayouts", Array{"igc", "duvo"}},
          {"limits", Dictionary{{"max", 3}}}}},
        {"a key declared twice with equal defaults",
         {toggle("autoFormFractions", true), toggle("autoFormFractions", true),
          toggle("inputMenuLayouts", Array{"igc"}), toggle("inputMenuLayouts", Array{"igc"})},
         {{"autoFormFractions", true}, {"inputMenuLayouts", Array{"igc"}}}},
        {"a key that is no string declares nothing",
         {Dictionary{{"Key", 5}, {"DefaultValue", true}}, Dictionary{{"Title", "About"}}, PropertyListValue("stray")},
         {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(PreferenceDefaults::defaults(testCase.specifiers), testCase.expected);
    }
}

TEST(PreferenceDefaults, RefusesADeclarationThatIsNotSound) {
    struct Case {
        const char* name;
        std::vector<PropertyListValue> specifiers;
        Kind kind;
        const char* key;
    };
    // Equality is strict: true and 1 are different defaults, and so are arrays with the same items
    // in another order. A specifier with a key but no default is refused even between sound ones,
    // and the error names that key, not its neighbours'.
    const Case cases[] = {
        {"true then false",
         {toggle("autoFormFractions", true), toggle("autoFormFractions", false)},
         Kind::conflictingDefaults,
         "autoFormFractions"},
        {"true then 1",
         {toggle("autoFormFractions", true), toggle("autoFormFractions", 1)},
         Kind::conflictingDefaults,
         "autoFormFractions"},
        {"arrays in another order",
         {toggle("inputMenuLayouts", Array{"igc", "duvo"}), toggle("inputMenuLayouts", Array{"duvo", "igc"})},
         Kind::conflictingDefaults,
         "inputMenuLayouts"},
        {"no default among sound ones",
         {toggle("autoFormFractions", true), Dictionary{{"Type", "PSToggleSwitchSpecifier"}, {"Key", "slideToType"}},
          toggle("hasOnboarded", false)},
         Kind::noDefaultValue,
         "slideToType"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        try {
            (void)PreferenceDefaults::defaults(testCase.specifiers);
            // Reached only when defaults() returned without throwing.
            ADD_FAILURE() << "the declaration was accepted";
        } catch (const PreferenceDefaults::DeclarationError& error) {
            // Kind and key are compared together. The text is checked separately for the key,
            // because it is what a reader of the message has to go by.
            EXPECT_EQ(error, PreferenceDefaults::DeclarationError(testCase.kind, testCase.key));
            EXPECT_NE(std::string(error.what()).find(testCase.key), std::string::npos) << error.what();
        }
    }
}

TEST(PreferenceDefaults, ADeclarationFileThatIsNotOneStopsTheProgram) {
    // The cases go deeper into the file step by step: it cannot be read, its top level is wrong,
    // the list of specifiers is absent or no array, and one specifier is no dictionary. An empty
    // dictionary gets the same message as an array at the top, not that of a dictionary which
    // merely lacks the list.
    const std::pair<const char*, const char*> cases[] = {
        {"missing", "cannot be read"},
        {"not-a-plist", "cannot be read"},
        {"top-array", "is not a dictionary of PreferenceSpecifiers"},
        {"empty-dictionary", "is not a dictionary of PreferenceSpecifiers"},
        {"no-specifiers", "has no array of PreferenceSpecifiers"},
        {"specifiers-not-array", "has no array of PreferenceSpecifiers"},
        {"specifier-not-dictionary", "has a specifier that is not a dictionary"},
    };
    for (const auto& [folder, reason] : cases) {
        SCOPED_TRACE(folder);
        // The path is passed in directly, so this test does not need the environment or a fresh
        // process.
        EXPECT_DEATH((void)PreferenceDefaults::readSpecifiers(fixtures / folder / "Settings.bundle" / "Root.plist"),
                     reason);
    }
}

TEST(PreferenceDefaults, ABrokenShippedDeclarationStopsTheFirstUseNamingTheFault) {
    // A fresh process for each, so the declaration is looked up anew from the environment.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The messages are regular expressions, hence the escaped brackets and dots. The flag marks
    // the case in which registerDefaults() throws and does not end the process itself.
    const struct {
        const char* folder;
        const char* message;
        bool missing;
    } cases[] = {
        {"conflicting", "conflictingDefaults\\(key: \"autoFormFractions\"\\)", false},
        {"no-default-value", "noDefaultValue\\(key: \"slideToType\"\\)", false},
        {"missing", "Settings\\.bundle/Root\\.plist is missing", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // Kept in a named string because the statements below use its c_str(). In the threadsafe
        // style the child runs the test again up to its statement, so it works out the same path
        // for itself.
        const std::string resources = (fixtures / c.folder).string();
        // declaredDefaults() ends the process in all three cases, the missing file included.
        EXPECT_DEATH(
            {
                setenv("VELK_RESOURCES", resources.c_str(), 1);
                (void)PreferenceDefaults::declaredDefaults();
            },
            c.message);
        // A file that is there but unsound stops registration with the same message. This needs a
        // child of its own, because the one above ended inside declaredDefaults().
        if (!c.missing) {
            EXPECT_DEATH(
                {
                    setenv("VELK_RESOURCES", resources.c_str(), 1);
                    PreferenceDefaults::registerDefaults();
                },
                c.message);
            continue;
        }
        // Start-up registers first and ends with the message of a missing declaration, so registering throws.
        EXPECT_EXIT(
            {
                setenv("VELK_RESOURCES", resources.c_str(), 1);
                try {
                    // If nothing is thrown, the child reaches the end of the statement without
                    // exiting, and that fails the test.
                    PreferenceDefaults::registerDefaults();
                } catch (const PreferenceDefaults::MissingDeclaration& missing) {
                    // The parent can see only standard error and the exit code, so the exception's
                    // text is written out for it to match.
                    std::fputs(missing.what(), stderr);
                    // Code 3 is used only here, so it proves that the exception was caught.
                    std::_Exit(3);
                }
            },
            ::testing::ExitedWithCode(3), c.message);
    }
}

TEST(PreferenceDefaults, RegisteredDefaultsAnswerOnlyForWhatTheUserHasNotStored) {
    // This object is shared by the whole process, so the value stored next has to be removed again
    // before the test ends.
    auto& defaults = UserDefaults::standard();
    // The opposite of the declared default, so that the answer shows which of the two was used. It
    // is stored before registering, which must not overwrite it.
    defaults.set("doubleSpaceForPeriod", false);
    PreferenceDefaults::registerDefaults();
    PreferenceDefaults::registerDefaults();  // harmless a second time

    const auto& declared = PreferenceDefaults::declaredDefaults();
    // If the shipped default were false, the stored and declared values would be equal and the
    // next check would prove nothing.
    ASSERT_EQ(declared.at("doubleSpaceForPeriod"), PropertyListValue(true)) << "the case needs a declared true";
    EXPECT_FALSE(defaults.boolForKey("doubleSpaceForPeriod"));
    // The other keys must answer with their declared values, which also requires that nothing is
    // stored for them when this test runs.
    for (const auto& [key, value] : declared) {
        if (key == "doubleSpaceForPeriod") continue;
        SCOPED_TRACE(key);
        EXPECT_EQ(defaults.object(key), value);
    }
    // With the stored false gone, the registered true shows through, so registering had kept it
    // underneath all along.
    defaults.removeObject("doubleSpaceForPeriod");
    EXPECT_TRUE(defaults.boolForKey("doubleSpaceForPeriod"));
}

}  // namespace
}  // namespace velk
