/*
 * Checks what the editor shows for a layout, whether a built-in template or a file in the custom
 * library. Templates take fixed texts and a keyboard from a table loaded once, while a custom
 * layout is built from a library entry and may have no keyboard when its file cannot be read. The
 * custom tests save or put files in a temporary folder, list the entries, and build the shown
 * layout from the entry found by file name. IDs rest on the file name or the template, not on the
 * displayed name.
 */
#include "Editor/ShownLayout.hpp"

#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Layouts/LayoutTemplate.hpp"
#include "Core/Services/SilentLogger.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace velk {
namespace {

using Folder = testing::CustomLayoutLibraryFolder;
using Entry = CustomLayoutLibrary::Entry;
using Layout = UserSettings::KeyboardLayout;
using ID = ShownLayout::ID;

// A fixed save time, so that nothing here depends on the clock and a later save can be dated
// relative to it.
const CustomLayout::Date monday = CustomLayout::Date(std::chrono::seconds(1'700'000'000));

// Starts from the real igc definition so that the saved file reads back with a keyboard, then
// replaces the three texts. An empty author stands for no author at all.
CustomLayout copied(std::string name, std::string description = "", std::string author = "") {
    CustomLayout layout(KeyboardDefinitionLoader::loadTemplate(Layout::igc, nullptr, std::make_shared<SilentLogger>()));
    layout.displayName = std::move(name);
    layout.description = std::move(description);
    layout.author = std::move(author);
    return layout;
}

// Returns a reference into the given vector, so the vector must outlive its use. A missing file
// throws with its name instead of handing back some other entry.
const Entry& entryFor(const std::vector<Entry>& entries, const std::string& fileName) {
    for (const auto& entry : entries) {
        if (entry.fileName == fileName) {
            return entry;
        }
    }
    throw std::runtime_error("no entry " + fileName);
}

TEST(ShownLayout, TemplatesShowTheirFixedTextsAndOneKeyboardEach) {
    const struct {
        Layout layout;
        std::string name;
        std::string description;
    } cases[] = {
        {Layout::igc, "Imperial Good Companion",
         "Based on the Imperial Good Companion typewriter, with the compound letters typed as ligatures, so you "
         "rarely need shift."},
        {Layout::imperial, "Velk Imperial",
         "Based on the original Shavian Imperial Good Companion typewriter, with the compound letters on the shift "
         "layer."},
        {Layout::velkQWERTY, "Velk QWERTY",
         "Based on the familiar QWERTY layout, so existing muscle memory still applies."},
        {Layout::velk2Layer, "Velk 2-Layer",
         "Compact layout that reaches the full character set with shift, keeping related characters on the same "
         "key."},
    };
    for (const auto& c : cases) {
        const auto shown = ShownLayout::ofTemplate(c.layout);
        EXPECT_EQ(shown.id(), ID::ofTemplate(c.layout));
        EXPECT_EQ(shown.name(), c.name);
        EXPECT_EQ(shown.description(), c.description);
        EXPECT_EQ(shown.author(), std::nullopt);
    }
    const auto duvo = ShownLayout::ofTemplate(Layout::velkDUVO);
    EXPECT_EQ(duvo.name(), "Velk DUVO");
    EXPECT_EQ(duvo.description(), "Optimized for typing efficiency.");

    // The table is loaded once: every shown copy of a template draws the same keyboard.
    for (const Layout layout : UserSettings::allKeyboardLayouts) {
        // The pointer is kept after the temporary that returned it is gone, which works because
        // the keyboard belongs to the shared table and not to the shown layout.
        const KeyboardLayout* keyboard = ShownLayout::ofTemplate(layout).keyboardLayout();
        // A null pointer has to end the test here, as rows() is called through it below.
        ASSERT_NE(keyboard, nullptr) << rawValue(layout);
        EXPECT_EQ(keyboard, ShownLayout::ofTemplate(layout).keyboardLayout());
        EXPECT_FALSE(keyboard->rows().empty());
    }
}

// The threadsafe style starts the test binary again for the dying statement, and setting the
// variable inside that statement leaves the parent's environment alone. The statement asks for
// DUVO, yet the expected message names igc: the first use fills the whole table, and igc is the
// first to fail.
TEST(ShownLayoutDeathTest, ATemplateThatDoesNotLoadStopsTheProgramNamingIt) {
    // A fresh process, so the table is filled anew from resources without the definition files.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const testing::TemporaryDirectory empty;
    EXPECT_DEATH(
        {
            setenv("VELK_RESOURCES", empty.path().c_str(), 1);
            (void)ShownLayout::ofTemplate(Layout::velkDUVO).keyboardLayout();
        },
        "The igc keyboard layout does not load: ");
}

TEST(ShownLayout, CustomLayoutsShowWhatTheirEntryHolds) {
    Folder folder;
    (void)folder.library.save(copied("Mine", "Rounder", "Tess"), std::nullopt, monday);
    (void)folder.library.save(copied("Blank author", "", "  "), std::nullopt, monday);
    (void)folder.library.save(copied("Plain"), std::nullopt, monday);
    // Written straight into the folder, past save and its checks. Its JSON parses and has a name
    // but does not make a layout, unlike the next file, which is no JSON at all.
    folder.put("Broken.json", R"({"displayName": "Kept", "base": "igc", "description": "Lost", "author": "Tess"})");
    folder.put("Junk.json", "not JSON");
    folder.put("%ZZ.json", "{}");
    const auto entries = folder.library.entries();

    const struct {
        std::string fileName;
        std::string name;
        std::string description;
        // Holds the line as displayed, with its "by " prefix: an author of two blanks becomes "by"
        // and three spaces, while an empty author gives no line.
        std::optional<std::string> author;
        bool hasKeyboard;
    } cases[] = {
        {"Mine.json", "Mine", "Rounder", "by Tess", true},
        // Blanks are an author too, kept exactly.
        {"Blank author.json", "Blank author", "", "by   ", true},
        {"Plain.json", "Plain", "", std::nullopt, true},
        // An unreadable file shows the name it kept, and nothing of its texts.
        {"Broken.json", "Kept", "", std::nullopt, false},
        {"Junk.json", "Junk", "", std::nullopt, false},
        // A file name that stands for no layout name is shown as it is.
        {"%ZZ.json", "%ZZ.json", "", std::nullopt, false},
    };
    for (const auto& c : cases) {
        const auto shown = ShownLayout::custom(entryFor(entries, c.fileName));
        // The ID takes the whole file name with its extension, even where the shown name is
        // something else, as with "Kept" from Broken.json.
        EXPECT_EQ(shown.id(), ID::custom(c.fileName));
        EXPECT_EQ(shown.name(), c.name) << c.fileName;
        EXPECT_EQ(shown.description(), c.description) << c.fileName;
        EXPECT_EQ(shown.author(), c.author) << c.fileName;
        EXPECT_EQ(shown.keyboardLayout() != nullptr, c.hasKeyboard) << c.fileName;
        EXPECT_EQ(shown.templateLayout(), std::nullopt);
    }
}

TEST(ShownLayout, IDsFollowTheFileAcrossARefresh) {
    Folder folder;
    (void)folder.library.save(copied("Mine", "Before"), std::nullopt, monday);
    const auto before = folder.library.entries();
    const ID id = ShownLayout::custom(entryFor(before, "Mine.json")).id();

    (void)folder.library.save(copied("Mine", "After"), std::string("Mine"), monday + std::chrono::hours(1));
    // The earlier entries are handed in, but the file has since been saved again, dated one hour
    // later, so its old contents must not be reused: the description has to read "After".
    const auto after = folder.library.entries(before);
    const auto reread = ShownLayout::custom(entryFor(after, "Mine.json"));
    EXPECT_EQ(reread.description(), "After");
    EXPECT_EQ(reread.id(), id);
    // Equal IDs have to hash alike, or the lookups in the set below would miss them.
    EXPECT_EQ(std::hash<ID>{}(reread.id()), std::hash<ID>{}(id));

    std::unordered_set<ID> seen{id, ID::ofTemplate(Layout::igc)};
    EXPECT_TRUE(seen.contains(reread.id()));
    EXPECT_TRUE(seen.contains(ShownLayout::ofTemplate(Layout::igc).id()));
}

TEST(ShownLayout, IDsTellFilesAndTemplatesApart) {
    // Two files whose layouts carry the same name are two layouts.
    const CustomLayoutLibrary::Identity same{"Same", "igc", std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    // These entries are built by hand with one shared identity, so the file names are the part
    // that differs.
    const Entry first{"A.json", "A", Entry::Unreadable{same, nullptr}, std::nullopt};
    const Entry second{"B.json", "B", Entry::Unreadable{same, nullptr}, std::nullopt};
    EXPECT_EQ(ShownLayout::custom(first).name(), ShownLayout::custom(second).name());
    EXPECT_NE(ShownLayout::custom(first).id(), ShownLayout::custom(second).id());

    // The same text can be a file name and a template's name, so an ID must also tell the two
    // kinds apart.
    EXPECT_NE(ID::custom("igc"), ID::ofTemplate(Layout::igc));
    EXPECT_NE(ID::ofTemplate(Layout::igc), ID::ofTemplate(Layout::imperial));
    // A null pointer is how an ID says it stands for no file, so this is checked before the name
    // is read through it.
    ASSERT_NE(ID::custom("igc").fileName(), nullptr);
    EXPECT_EQ(*ID::custom("igc").fileName(), "igc");
    EXPECT_EQ(ID::ofTemplate(Layout::igc).fileName(), nullptr);
    EXPECT_EQ(ID::ofTemplate(Layout::igc).templateLayout(), Layout::igc);
}

}  // namespace
}  // namespace velk
