/*
 * Follows which layout an editor view works on: a name, an opening that holds the view's state,
 * and possibly an unsaved editor that takes precedence over the stored layout. The tests run
 * against a library in a folder on disk, and the model over it is passed to each call that has to
 * look up or store something. They check when an opening is kept or replaced, and how Start Again
 * differs between saving each change and saving on request.
 */
#include "Editor/EditedLayout.hpp"

#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Editor/LayoutEditingSessionFixture.hpp"
#include "support/ThrownError.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace velk {
namespace {

using testing::CustomLayoutLibraryFolder;
using testing::Layout;
using testing::shippedTemplate;
namespace fs = std::filesystem;

class EditedLayoutTest : public ::testing::Test {
protected:
    void store(const std::string& name) const {
        CustomLayout layout(shippedTemplate(Layout::velkQWERTY));
        layout.displayName = name;
        static_cast<void>(folder.library.save(layout, std::nullopt, CustomLayout::now()));
    }

    // The history an editor view leaves in its opening before Start Again.
    static EditHistory someHistory() {
        return EditHistory(
            EditHistory::State{CustomLayoutEditor::copying(shippedTemplate(Layout::igc), std::nullopt), {}});
    }

    // googletest builds a new fixture object for each test, so each test works with a folder
    // object of its own.
    CustomLayoutLibraryFolder folder;
};

TEST_F(EditedLayoutTest, EditKeepsTheOpeningOnlyForTheSameName) {
    store("Work");
    EditedLayout edited;
    int published = 0;
    const auto watching = edited.subscribeToName([&](const auto&) { ++published; });

    const auto empty = edited.opening();
    edited.edit("Work");
    EXPECT_NE(edited.opening(), empty);

    const auto first = edited.opening();
    // Marks this opening, so that the next checks can tell a kept opening from a new one by its
    // state as well as by its pointer.
    first->setShowingDetails(true);
    edited.edit("Work");
    EXPECT_EQ(edited.opening(), first);
    EXPECT_TRUE(edited.opening()->isShowingDetails());
    EXPECT_EQ(published, 2);

    edited.edit("Home");
    EXPECT_NE(edited.opening(), first);
    EXPECT_FALSE(edited.opening()->isShowingDetails());

    // Replacing the opening does not touch the name.
    edited.startNewOpening();
    EXPECT_EQ(edited.name(), "Home");
}

TEST_F(EditedLayoutTest, StartAgainStoresAFreshCopyInPlaceAndCarriesTheHistory) {
    store("Work");
    const LayoutLibraryModel layouts(folder.library, LayoutSaving::eachChange);
    EditedLayout edited;
    edited.edit("Work");
    const auto old = edited.opening();
    const auto history = someHistory();
    old->setHistory(history);

    edited.startAgain(Layout::velkQWERTY, layouts);
    // The fresh copy is stored at once under its own display name, and the edited name moves along
    // with it. "Work" is replaced, not kept beside it.
    EXPECT_EQ(edited.name(), "Velk QWERTY (custom)");
    // Whoever still holds the old opening can see from this mark that another has taken its place.
    EXPECT_TRUE(old->isReplaced());
    EXPECT_NE(edited.opening(), old);
    EXPECT_FALSE(edited.opening()->isReplaced());
    EXPECT_EQ(edited.opening()->history(), history);
    EXPECT_FALSE(layouts.contains("Work"));
    EXPECT_EQ(edited.editor(layouts)->storedName(), "Velk QWERTY (custom)");
}

TEST_F(EditedLayoutTest, StartAgainUnderOnSaveKeepsTheCopyUnsaved) {
    store("Work");
    const LayoutLibraryModel layouts(folder.library, LayoutSaving::onSave);
    EditedLayout edited;
    edited.edit("Work");
    edited.startAgain(Layout::igc, layouts);
    // Nothing is written yet, so the name still points to the stored layout, which stays in the
    // library.
    EXPECT_EQ(edited.name(), "Work");
    EXPECT_TRUE(layouts.contains("Work"));
    const auto editor = edited.editor(layouts);
    ASSERT_TRUE(editor.has_value());
    EXPECT_EQ(editor->displayName(), "Imperial Good Companion (custom)");
    // The unsaved copy shows the name of its template but remembers the stored layout it stands in
    // for.
    EXPECT_EQ(editor->storedName(), "Work");
    EXPECT_EQ(editor->saved(), std::nullopt);
}

TEST_F(EditedLayoutTest, AStartAgainThatCannotStoreChangesNothing) {
    store("Work");
    const LayoutLibraryModel layouts(folder.library, LayoutSaving::eachChange);
    EditedLayout edited;
    edited.edit("Work");
    const auto old = edited.opening();
    // The fresh copy cannot be named, so it cannot be stored.
    fs::rename(folder.directory(), folder.root.path() / "moved");
    // A plain file now has the folder's path. The temporary stream is closed at the end of this
    // statement, so the file is complete before Start Again runs.
    std::ofstream(folder.directory()) << "not a folder";

    EXPECT_TRUE(testing::thrown<LayoutLibraryModel::ChangeError>([&] { edited.startAgain(Layout::igc, layouts); }));
    // A failed store must leave the old opening current and unmarked, or its view would count as
    // replaced with nothing in its place.
    EXPECT_EQ(edited.opening(), old);
    EXPECT_FALSE(old->isReplaced());
    EXPECT_EQ(edited.name(), "Work");
}

TEST_F(EditedLayoutTest, EntryAndEditorFollowTheLibraryByExactName) {
    store("Work");
    LayoutLibraryModel layouts(folder.library, LayoutSaving::eachChange);
    EditedLayout edited;
    EXPECT_EQ(edited.entry(layouts), std::nullopt);
    EXPECT_EQ(edited.editor(layouts), std::nullopt);

    // Differs from the stored name only in case, which is enough to find no entry.
    edited.edit("work");
    EXPECT_EQ(edited.entry(layouts), std::nullopt);

    edited.edit("Work");
    ASSERT_TRUE(edited.entry(layouts).has_value());
    EXPECT_EQ(edited.editor(layouts)->storedName(), "Work");

    // Unreadable now: shown by its own view, never edited.
    folder.put("Work.json", "{}");
    // The file was changed behind the model's back, so the model has to read the folder again
    // before the entry shows it.
    layouts.refresh();
    EXPECT_TRUE(edited.entry(layouts)->isUnreadable());
    EXPECT_EQ(edited.editor(layouts), std::nullopt);

    fs::remove(folder.library.url("Work"));
    layouts.refresh();
    EXPECT_EQ(edited.entry(layouts), std::nullopt);
    EXPECT_EQ(edited.editor(layouts), std::nullopt);
}

TEST_F(EditedLayoutTest, TheUnsavedEditorComesFirst) {
    store("Work");
    const LayoutLibraryModel layouts(folder.library, LayoutSaving::onSave);
    EditedLayout copied(Layout::velkDUVO, layouts);
    EXPECT_EQ(copied.name(), std::nullopt);
    // Naming a stored layout does not displace the unsaved copy: the editor still comes from the
    // template given at construction.
    copied.edit("Work");
    EXPECT_EQ(copied.editor(layouts)->displayName(), "Velk DUVO (custom)");

    // "Work" is the only layout stored, so it is the first entry. An edited layout made from an
    // entry takes its name at once.
    const EditedLayout onStored(layouts.entries()[0], layouts);
    EXPECT_EQ(onStored.name(), "Work");
    EXPECT_EQ(onStored.editor(layouts)->storedName(), "Work");
}

}  // namespace
}  // namespace velk
