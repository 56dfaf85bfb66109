/*
 * Keeps the opened layout of a navigation in step with the library model. Renames are followed at
 * once, through the model, for as long as the following object lives; imports and the choice for a
 * split page wait until settle is called, which also returns the detail to show. The tests change
 * the library or the page size, call settle where it is needed and then read what is opened.
 */
#include "Editor/LayoutChooserFollowing.hpp"

#include "Editor/LayoutBrowserFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace velk {
namespace {

using ID = ShownLayout::ID;
using testing::Layout;

// A readable exchange file of a layout with that name.
std::string exchangeFile(const std::string& name) {
    // The name is put into the JSON as it is, so it must not contain quotes or backslashes.
    return R"({ "formatVersion": 2, "base": "igc", "displayName": ")" + name + R"(", "keys": {} })";
}

class LayoutChooserFollowingTest : public ::testing::Test {
protected:
    testing::LayoutBrowserFixture browser;
};

TEST_F(LayoutChooserFollowingTest, ARenameOfTheOpenedLayoutMovesItBeforeTheRenameReturns) {
    browser.store("Work");
    browser.store("Home");
    // The last argument says whether the browser edits. Renames are followed even without editing,
    // and no settle is needed for them.
    const LayoutChooserFollowing following(browser.layouts, browser.navigation, false);
    browser.navigation.setOpened(browser.idOf("Work"));

    browser.layouts.rename(browser.entryNamed("Home"), "House");
    EXPECT_EQ(browser.navigation.opened(), browser.idOf("Work")) << "another layout's rename";
    // A name with a slash lives in an escaped file name: the ID follows the file, not the name.
    browser.layouts.rename(browser.entryNamed("Work"), "Work/Play");
    EXPECT_EQ(browser.navigation.opened(), browser.idOf("Work/Play"));
    // The new ID must also lead to a layout in the model, not just equal the expected one.
    EXPECT_TRUE(browser.layouts.shown(*browser.navigation.opened()).has_value());

    browser.navigation.setOpened(ID::ofTemplate(Layout::igc));
    browser.layouts.rename(browser.entryNamed("House"), "Home");
    // A template has no file, so no rename of a stored layout may move it.
    EXPECT_EQ(browser.navigation.opened(), ID::ofTemplate(Layout::igc));
}

TEST_F(LayoutChooserFollowingTest, RenamesAreFollowedOnlyWhileItLives) {
    browser.store("Work");
    browser.navigation.setOpened(browser.idOf("Work"));
    { const LayoutChooserFollowing following(browser.layouts, browser.navigation, true); }
    browser.layouts.rename(browser.entryNamed("Work"), "Play");
    // With the following object gone, the opened ID still names the file from before the rename.
    EXPECT_EQ(browser.navigation.opened(), browser.idOf("Work"));
}

TEST_F(LayoutChooserFollowingTest, AnImportIsOpenedOnceAndOnlyByABrowserThatEdits) {
    // Too narrow for a split page, so that nothing but an import can open a layout here.
    browser.setSize(600);
    LayoutChooserFollowing readOnly(browser.layouts, browser.navigation, false);
    browser.layouts.importData(exchangeFile("Work"));
    static_cast<void>(readOnly.settle());
    EXPECT_EQ(browser.navigation.opened(), std::nullopt);
    // The read-only browser leaves the import pending, which lets the editing one below pick it
    // up.
    EXPECT_EQ(browser.layouts.imported(), LayoutChoice::custom("Work"));

    LayoutChooserFollowing editing(browser.layouts, browser.navigation, true);
    static_cast<void>(editing.settle());
    EXPECT_EQ(browser.navigation.opened(), browser.idOf("Work"));
    // Opening the import also clears it; otherwise each later settle would open it again over the
    // user's own choice.
    EXPECT_EQ(browser.layouts.imported(), std::nullopt);

    // Two in a row open each in turn; one imported under a free name opens that name's file.
    browser.layouts.importData(exchangeFile("Work"));
    static_cast<void>(editing.settle());
    // "Work" was taken by the first import, so the second was stored as "Work 2", and the opened
    // ID must use the name given, not the one in the file.
    EXPECT_EQ(browser.navigation.opened(), browser.idOf("Work 2"));
    browser.layouts.importData(exchangeFile("Play: a layout"));
    static_cast<void>(editing.settle());
    EXPECT_EQ(browser.navigation.opened(), browser.idOf("Play: a layout"));

    // Nothing pending leaves the opened layout alone.
    browser.navigation.setOpened(ID::ofTemplate(Layout::velkQWERTY));
    static_cast<void>(editing.settle());
    EXPECT_EQ(browser.navigation.opened(), ID::ofTemplate(Layout::velkQWERTY));
}

TEST_F(LayoutChooserFollowingTest, ASplitPageOpensWhatItsDetailShowsWhenNothingThatExistsIsOpened) {
    browser.store("Work");
    browser.store("Home");
    browser.layouts.select(LayoutChoice::custom("Home"));
    LayoutChooserFollowing following(browser.layouts, browser.navigation, true);

    browser.setSize(600);
    static_cast<void>(following.settle());
    EXPECT_EQ(browser.navigation.opened(), std::nullopt) << "a narrow page opens nothing";

    browser.setSize(850);
    // At 850 the page is split, and its detail shows the layout in use because nothing is opened.
    // Settle then opens that same layout, so list and detail agree.
    EXPECT_EQ(following.settle().detail->id(), browser.idOf("Home"));
    EXPECT_EQ(browser.navigation.opened(), browser.idOf("Home"));

    browser.navigation.setOpened(browser.idOf("Work"));
    EXPECT_EQ(following.settle().detail->id(), browser.idOf("Work"));
    EXPECT_EQ(browser.navigation.opened(), browser.idOf("Work")) << "an opened layout that exists stays";

    // Deleted from outside the program: the detail falls back to the layout in use and opens it.
    std::filesystem::remove(browser.folder.library.url("Work"));
    // Until the refresh the model still lists the removed file, and settle would find the opened
    // layout in place.
    browser.layouts.refresh();
    EXPECT_EQ(following.settle().detail->id(), browser.idOf("Home"));
    EXPECT_EQ(browser.navigation.opened(), browser.idOf("Home"));

    // Deleting the opened layout in use: the toolbar clears the opened layout, the selection falls back.
    browser.layouts.remove(browser.entryNamed("Home"));
    browser.navigation.setOpened(std::nullopt);
    // "Home" was in use and is gone, so the model has fallen back to a template; the detail has to
    // follow it there.
    const auto inUse = browser.layouts.inUse().id();
    EXPECT_EQ(inUse, ID::ofTemplate(Layout::igc));
    EXPECT_EQ(following.settle().detail->id(), inUse);
    EXPECT_EQ(browser.navigation.opened(), inUse);
}

TEST_F(LayoutChooserFollowingTest, TheLayoutInUseIsOpenedOnceWhenTheListCannotHoldIt) {
    browser.store("Work");
    browser.layouts.select(LayoutChoice::custom("Work"));
    std::filesystem::remove_all(browser.folder.directory());
    std::ofstream(browser.folder.directory()) << "not a folder";
    // Built only after a plain file has taken the folder's path, so this model cannot list "Work",
    // although it is still the layout in use.
    LayoutLibraryModel blocked(browser.folder.library, LayoutSaving::eachChange);
    LayoutsNavigation navigation;
    navigation.setSize({1000, 600});
    LayoutChooserFollowing following(blocked, navigation, true);
    EXPECT_EQ(following.settle().detail->name(), "Work");
    EXPECT_EQ(navigation.opened(), browser.idOf("Work"));
    int changes = 0;
    // Subscribed after the first settle, so that only changes made by the second one count.
    // Opening the same layout again each time would announce a change without end.
    const auto counting = navigation.objectWillChange().subscribe([&] { ++changes; });
    static_cast<void>(following.settle());
    EXPECT_EQ(changes, 0) << "settled, it opens nothing more";
}

}  // namespace
}  // namespace velk
