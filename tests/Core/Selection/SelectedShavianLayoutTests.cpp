/*
 * Loads a layout choice, either a built-in template or a custom layout by name, and checks what
 * the selection then holds: its keys, display name, failure and the text of the custom file. A
 * custom layout that cannot be loaded gives the default template's keys while the selection keeps
 * the choice that was asked for. The recorded file text later decides whether the selection is
 * still current and whether two selections type the same. The last two tests give the loader
 * broken or absent built-in resources, where there is nothing left to fall back to.
 */
#include "Core/Selection/SelectedShavianLayout.hpp"

#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Layouts/LayoutTemplate.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Json.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TemporaryConfigHome.hpp"
#include "support/TemporaryDirectory.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::errorAs;
using Folder = testing::CustomLayoutLibraryFolder;
using Layout = UserSettings::KeyboardLayout;
using LibraryError = CustomLayoutLibrary::LibraryError;
using LoaderError = KeyboardDefinitionLoader::LoaderError;

// A fixed time, so that the files written here do not depend on the clock.
const CustomLayout::Date monday = CustomLayout::Date(std::chrono::seconds(1'700'000'000));

// A valid custom layout: a copy of a built-in template.
CustomLayout copied(std::string name, Layout base = Layout::velkQWERTY) {
    CustomLayout layout(KeyboardDefinitionLoader::loadTemplate(base, nullptr, std::make_shared<SilentLogger>()));
    // The name has to be set before the layout is added, because the library files it under that
    // name: "Mine" ends up in Mine.json.
    layout.displayName = std::move(name);
    return layout;
}

// The outputs of a layout's keys row by row; spacers are named afresh at each load, outputs are not.
std::vector<std::vector<std::string>> outputs(const KeyboardLayout& layout) {
    std::vector<std::vector<std::string>> all;
    for (const auto& row : layout.rows()) {
        // Each row gets its own list even when it has no keys, so a comparison also notices keys
        // that moved to another row. The reference is used only within this pass, since the next
        // emplace_back may move the lists.
        auto& texts = all.emplace_back();
        for (const auto& key : row.keys()) {
            texts.push_back(key.output());
        }
    }
    return all;
}

// Loads the built-in layout afresh as the yardstick for what a selection should type,
// independently of SelectedShavianLayout.
std::vector<std::vector<std::string>> builtInOutputs(Layout layout) {
    return outputs(KeyboardDefinitionLoader::loadLayout(layout, nullptr, std::make_shared<SilentLogger>()));
}

// Stores another template as the user's setting, so that a fall-back to it would show.
class StoredSetting {
public:
    // Writes to the settings suite shared by the whole process, so the value is visible to all
    // code that reads it until this object is destroyed.
    explicit StoredSetting(Layout layout) {
        UserSettings::sharedSuite().set("selectedKeyboardLayout", rawValue(layout));
    }
    // A copy would remove the setting in its destructor while the original still counts on it.
    StoredSetting(const StoredSetting&) = delete;
    StoredSetting& operator=(const StoredSetting&) = delete;
    // Removes the key instead of restoring an earlier value, so the setting is unset afterwards.
    ~StoredSetting() { UserSettings::sharedSuite().removeObject("selectedKeyboardLayout"); }
};

TEST(SelectedShavianLayout, ATemplateLoadsWithItsDisplayNameAndNoRecord) {
    const Folder folder;
    auto logger = std::make_shared<testing::RecordingLogger>();
    const auto selected =
        SelectedShavianLayout::load(LayoutChoice::template_(Layout::velkDUVO), nullptr, folder.library, logger);

    EXPECT_EQ(selected.choice(), LayoutChoice::template_(Layout::velkDUVO));
    EXPECT_EQ(selected.displayName(), displayName(Layout::velkDUVO));
    EXPECT_EQ(outputs(selected.keyboardLayout()), builtInOutputs(Layout::velkDUVO));
    EXPECT_FALSE(selected.custom().has_value());
    EXPECT_FALSE(selected.customLayoutFailure());
    EXPECT_FALSE(selected.customRecord().has_value());
    EXPECT_TRUE(logger->errors().empty());

    EXPECT_TRUE(selected.isCurrent(LayoutChoice::template_(Layout::velkDUVO), folder.library));
    EXPECT_FALSE(selected.isCurrent(LayoutChoice::template_(Layout::igc), folder.library));
    // The text is the template's own display name, so this is false only because the kind of
    // choice is compared as well as the name.
    EXPECT_FALSE(selected.isCurrent(LayoutChoice::custom("Velk DUVO"), folder.library));
}

TEST(SelectedShavianLayout, ACustomLayoutLoadsWithItsOwnNameAndFileBytes) {
    const Folder folder;
    folder.library.add(copied("Mine"), monday);
    // Read straight from the disk before loading, so that customRecord() is compared with the file
    // itself and not with a fresh encoding of the layout.
    const auto bytes = folder.contents("Mine.json");
    // Without this check a missing file and an empty record would compare as equal further down.
    ASSERT_TRUE(bytes.has_value());
    auto logger = std::make_shared<testing::RecordingLogger>();

    const auto selected = SelectedShavianLayout::load(LayoutChoice::custom("Mine"), nullptr, folder.library, logger);

    EXPECT_EQ(selected.choice(), LayoutChoice::custom("Mine"));
    EXPECT_EQ(selected.displayName(), "Mine");
    ASSERT_TRUE(selected.custom().has_value());
    EXPECT_EQ(selected.custom()->displayName, "Mine");
    EXPECT_EQ(selected.custom()->base(), Layout::velkQWERTY);
    // Renaming the copy leaves its keys alone, so they still match the template it was made from.
    EXPECT_EQ(outputs(selected.keyboardLayout()), builtInOutputs(Layout::velkQWERTY));
    EXPECT_FALSE(selected.customLayoutFailure());
    EXPECT_EQ(selected.customRecord(), bytes);
    EXPECT_TRUE(logger->errors().empty());
}

TEST(SelectedShavianLayout, ABrokenCustomLayoutFallsBackToTheDeclaredDefaultWithItsReason) {
    struct Case {
        std::string name;
        std::optional<std::string> file;  // none: no file at all
        // Looks for the expected type inside the stored exception, because each case fails with a
        // different error type.
        std::function<bool(const std::exception_ptr&)> isTheReason;
        std::string reason;  // the log line's last part, where it is fixed
    };
    // Well-formed JSON with an empty mapping, so that parsing succeeds and the failure comes from
    // the mapping.
    const std::string bindsNoKey =
        json::encode(CustomLayout(Layout::igc, "Empty", CustomizableMapping{}, monday).encode(false));
    // The cases fail at successive stages: there is no file, the text ends in the middle of an
    // object, and the file parses but its mapping is refused. Only the first has a fixed reason
    // text; an empty reason means that just its presence is checked.
    const Case cases[] = {
        {"Missing", std::nullopt,
         [](const std::exception_ptr& error) {
             return errorAs<LibraryError>(error) == LibraryError::notFound("Missing");
         },
         "notFound(Missing)"},
        {"Broken", std::string("{\"displayName\": \"Broken\", "),
         [](const std::exception_ptr& error) { return errorAs<json::DecodingError>(error).has_value(); }, ""},
        {"Empty", bindsNoKey,
         [](const std::exception_ptr& error) { return errorAs<LayoutMappingError>(error).has_value(); }, ""},
    };
    // Asked for at run time and not written out, so the test keeps working when the declared
    // default changes.
    const auto fallBack = UserSettings::defaultKeyboardLayout();
    // The user's own setting names another template, which must not be typed in its place.
    const StoredSetting stored(fallBack == Layout::velk2Layer ? Layout::igc : Layout::velk2Layer);

    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A new folder for each case, so that no file from an earlier one can be found.
        const Folder folder;
        if (test.file) {
            folder.put(test.name + ".json", *test.file);
        }
        auto logger = std::make_shared<testing::RecordingLogger>();

        const auto choice = LayoutChoice::custom(test.name);
        const auto selected = SelectedShavianLayout::load(choice, nullptr, folder.library, logger);

        // The choice stays the one asked for although other keys are typed, while the display name
        // below is that of the template in use.
        EXPECT_EQ(selected.choice(), choice);
        EXPECT_EQ(selected.displayName(), displayName(fallBack));
        EXPECT_EQ(outputs(selected.keyboardLayout()), builtInOutputs(fallBack));
        EXPECT_FALSE(selected.custom().has_value());
        // Has to hold before the next line, which hands the exception to the case's own check.
        ASSERT_TRUE(selected.customLayoutFailure());
        EXPECT_TRUE(test.isTheReason(selected.customLayoutFailure()));
        // Text that does not load is still recorded, and a missing file gives an empty record,
        // just as test.file has no value for "Missing".
        EXPECT_EQ(selected.customRecord(), test.file);

        const auto errors = logger->errors();
        ASSERT_EQ(errors.size(), 1u);
        // For the first case this reads "The custom layout Missing does not load, so ", then the
        // default's raw value, then " is typed: ". The reason follows directly, which is why the
        // size comparison below can tell whether there is one.
        const std::string opening =
            "The custom layout " + test.name + " does not load, so " + std::string(rawValue(fallBack)) + " is typed: ";
        EXPECT_TRUE(errors[0].starts_with(opening)) << errors[0];
        EXPECT_GT(errors[0].size(), opening.size()) << "the reason is missing";
        if (!test.reason.empty()) {
            EXPECT_EQ(errors[0], opening + test.reason);
        }
    }
}

TEST(SelectedShavianLayout, AFallBackStaysCurrentUntilTheFileChanges) {
    const Folder folder;
    const auto missing = LayoutChoice::custom("Later");
    const auto broken = LayoutChoice::custom("Broken");
    folder.put("Broken.json", "not json");
    auto logger = std::make_shared<testing::RecordingLogger>();

    const auto whileMissing = SelectedShavianLayout::load(missing, nullptr, folder.library, logger);
    const auto whileBroken = SelectedShavianLayout::load(broken, nullptr, folder.library, logger);
    // The record is the raw text of the file, kept although it could not be parsed.
    EXPECT_EQ(whileBroken.customRecord(), std::optional<std::string>("not json"));

    // An empty record matches an absent file, so a layout that was missing and still is does not
    // count as changed.
    EXPECT_TRUE(whileMissing.isCurrent(missing, folder.library));
    EXPECT_TRUE(whileBroken.isCurrent(broken, folder.library));
    EXPECT_TRUE(whileBroken.isCurrent(broken, folder.library)) << "asking again reads the same file";
    EXPECT_FALSE(whileBroken.isCurrent(missing, folder.library));
    // The default template types the same keys as this fall-back, but it is a different choice.
    EXPECT_FALSE(whileBroken.isCurrent(LayoutChoice::template_(UserSettings::defaultKeyboardLayout()), folder.library));

    // Later.json goes from absent to present. Its text would not load either, which shows that the
    // test is whether the content changed and not whether it would now load.
    folder.put("Later.json", "not json either");
    folder.put("Broken.json", "not json, changed");
    EXPECT_FALSE(whileMissing.isCurrent(missing, folder.library));
    EXPECT_FALSE(whileBroken.isCurrent(broken, folder.library));

    // The other direction: a recorded text against a file that no longer exists.
    std::filesystem::remove(folder.directory() / "Broken.json");
    EXPECT_FALSE(whileBroken.isCurrent(broken, folder.library));
}

TEST(SelectedShavianLayout, ARewrittenCustomLayoutIsStaleEvenWithTheSameLayout) {
    const Folder folder;
    // The result is kept because save() below needs it to replace this layout instead of adding
    // another.
    const auto saved = folder.library.add(copied("Mine"), monday);
    const auto choice = LayoutChoice::custom("Mine");
    const auto selected =
        SelectedShavianLayout::load(choice, nullptr, folder.library, std::make_shared<testing::RecordingLogger>());
    // The selection must be current first, otherwise the later false would not show that saving
    // caused it.
    ASSERT_TRUE(selected.isCurrent(choice, folder.library));

    (void)folder.library.save(saved, "Mine", monday + std::chrono::hours(1));
    // Name and keys are the same as before and only the date moved by an hour, yet the selection
    // is stale.
    EXPECT_FALSE(selected.isCurrent(choice, folder.library));
}

TEST(SelectedShavianLayout, SelectionsTypeTheSameWithTheSameChoiceAndRecord) {
    const Folder folder;
    folder.library.add(copied("Mine"), monday);
    const auto fallBack = UserSettings::defaultKeyboardLayout();
    auto logger = std::make_shared<testing::RecordingLogger>();
    // Each call reads the folder again, so two selections of the same choice share nothing but
    // what is on the disk.
    const auto load = [&](const LayoutChoice& choice) {
        return SelectedShavianLayout::load(choice, nullptr, folder.library, logger);
    };

    const auto first = load(LayoutChoice::template_(fallBack));
    const auto second = load(LayoutChoice::template_(fallBack));
    const auto fellBack = load(LayoutChoice::custom("Gone"));
    const auto mine = load(LayoutChoice::custom("Mine"));
    const auto mineAgain = load(LayoutChoice::custom("Mine"));
    // Makes sure that "Gone" really fell back; the comparisons below are about a fall-back and a
    // template with equal keys.
    ASSERT_TRUE(fellBack.customLayoutFailure());

    EXPECT_TRUE(first.typesSame(second));
    // Both type the default template's keys, but one was chosen as a template and the other as the
    // custom layout "Gone". The comparison is made both ways round because it has to be symmetric.
    EXPECT_FALSE(first.typesSame(fellBack));
    EXPECT_FALSE(fellBack.typesSame(first));
    EXPECT_TRUE(mine.typesSame(mineAgain));
    EXPECT_FALSE(mine.typesSame(fellBack));

    // A trailing newline changes nothing in the JSON or the layout, only the file's text, and that
    // is enough to make the two differ.
    folder.put("Mine.json", *folder.contents("Mine.json") + "\n");
    EXPECT_FALSE(mine.typesSame(load(LayoutChoice::custom("Mine"))));
}

TEST(SelectedShavianLayout, OnlyABuiltInLayoutThatDoesNotLoadFails) {
    // A bundle whose fall-back mapping is broken; the given bundle is asked before the installation's.
    const testing::TemporaryDirectory resources;
    const auto fallBack = UserSettings::defaultKeyboardLayout();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader reads it.
    std::ofstream(resources.path() / (std::string(rawValue(fallBack)) + "-mapping.json")) << "{";
    const Bundle broken(resources.path());
    const Folder folder;

    // Both choices reach the same broken mapping: the template directly, and the custom layout by
    // falling back, since the folder has no such file.
    for (const auto& choice : {LayoutChoice::template_(fallBack), LayoutChoice::custom("Missing")}) {
        SCOPED_TRACE(choice.displayName());
        try {
            (void)SelectedShavianLayout::load(choice, &broken, folder.library, std::make_shared<SilentLogger>());
            // Reached only when load() returned without throwing.
            ADD_FAILURE() << "loaded over a broken mapping";
        } catch (const LoaderError& error) {
            EXPECT_EQ(error.kind(), LoaderError::Kind::invalidFormat);
        }
    }
}

TEST(SelectedShavianLayout, AnInstalledLayoutThatDoesNotLoadStopsTheProgram) {
    // A fresh process, so that the resource folder is chosen inside the statement: one without any files.
    // Nothing in the statement touches the disk, so the dying process leaves nothing behind.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The variable is set inside the statement, so only the dying child sees it and the parent's
    // environment stays as it was. Where load() throws a LoaderError to its caller,
    // loadInstalled() ends the process and writes the message matched here.
    EXPECT_DEATH(
        {
            setenv("VELK_RESOURCES", "/nonexistent/velk-keys", 1);
            UserDefaults defaults("/nonexistent/defaults.json");
            const CustomLayoutLibrary library("/nonexistent/Layouts", defaults);
            (void)SelectedShavianLayout::loadInstalled(LayoutChoice::template_(Layout::velkDUVO), library,
                                                       std::make_shared<SilentLogger>());
        },
        "Failed to load the duvo keyboard layout: fileNotFound");
}

}  // namespace
}  // namespace velk
