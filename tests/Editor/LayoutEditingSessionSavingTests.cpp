/*
 * Checks how an editing session records, undoes and stores changes, and what it says when a store
 * is refused or fails. A live session writes accepted edits to a temporary library at once, while
 * an unsaved one waits for save. The tests therefore compare three things: the session's editor,
 * its undo history and the files in the folder. Failures are provoked by deleting the layout, by
 * putting a folder in the place of its file, or by leaving a ligature unfinished.
 */
#include "Editor/LayoutEditingSession.hpp"

#include "Editor/LayoutEditingSessionFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using namespace velk::testing;

const std::string partWrittenSentence =
    "A ligature needs its pair and the ligature it forms before the layout can be saved. Finish it or remove it. "
    "Nothing was saved.";
const std::string deletedSentence =
    "This layout was deleted while it was open, so it can't be saved. Nothing was saved.";

TEST(LayoutEditingSessionSaving, UndoWhileTypingRecordsTheTypedGlyphFirst) {
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live ? "live" : "on save");
        CustomLayoutLibraryFolder folder;
        auto session = live ? liveSession(folder, Layout::velkQWERTY) : unsavedSession(Layout::velkQWERTY);
        // Taken before any edit, so that undo can be compared with the whole content and not just
        // with one key.
        const auto original = session.editor().layout();
        session.tap(Target::key("q"));
        session.type("\U00010450");
        // The glyph is still being typed and "q" still has the focus, yet it already counts as
        // something to undo.
        EXPECT_TRUE(session.canUndo());
        EXPECT_FALSE(session.canRedo());

        session.undo();
        EXPECT_TRUE(session.editor().layout().hasSameContent(original));
        EXPECT_EQ(session.focus(), std::nullopt);
        // The typed glyph became one history step and was undone at once, so it has moved to the
        // redo side and nothing is left to undo.
        EXPECT_TRUE(session.history().undoable.empty());
        ASSERT_EQ(session.history().redoable.size(), 1U);
        EXPECT_TRUE(session.canRedo());
        if (live) {
            EXPECT_TRUE(folder.library.loadNamed("Mine").layout.hasSameContent(original));
        }

        // Typing another glyph takes the redo away before anything is recorded.
        session.tap(Target::key("w"));
        session.type("\U00010451");
        EXPECT_FALSE(session.canRedo());
        // Two escapes close the palette and then leave the key, which ends the typing of the glyph
        // on "w".
        session.escape();
        session.escape();

        session.undo();
        session.redo();
        // Redo brings back the glyph on "w". The one typed on "q" was undone and its redo dropped
        // when "w" was typed into, so "q" shows the template's own face.
        EXPECT_EQ(shownFace(session, "w"), "\U00010451");
        EXPECT_EQ(shownFace(session, "q"), "\U00010469");
    }
}

TEST(LayoutEditingSessionSaving, UndoShowsWhereTheChangeWasMade) {
    auto session = unsavedSession(Layout::igc);
    session.switchFace(Face::option);
    session.tap(Target::key("q"));
    session.type("x");
    ASSERT_TRUE(session.leaveFocus());
    // The session moves off the Option face and then to a phone, so undo has to bring back both
    // the face and the keyboard.
    session.tapOptionKey();
    session.lookAt(ShownKeyboard::device(KeyboardSize::compact));
    session.undo();
    // Option faces exist just on the desktop, so the undone change can't be shown on the phone.
    EXPECT_EQ(session.keyboard(), ShownKeyboard::desktop());
    EXPECT_EQ(session.face(), Face::option);

    // A change on the phone's shift face, undone on the small iPad, keeps the keyboard.
    auto touch = unsavedSession(Layout::igc, ShownKeyboard::device(KeyboardSize::compact));
    touch.switchFace(Face::shift);
    touch.tap(Target::key("a"));
    touch.type("x");
    ASSERT_TRUE(touch.leaveFocus());
    touch.switchFace(Face::tap);
    touch.lookAt(ShownKeyboard::device(KeyboardSize::midSize));
    touch.undo();
    // The small iPad can show the Shift face too, so undo switches the face alone.
    EXPECT_EQ(touch.keyboard(), ShownKeyboard::device(KeyboardSize::midSize));
    EXPECT_EQ(touch.face(), Face::shift);
}

TEST(LayoutEditingSessionSaving, UndoOfARenameUnderLiveSavingStoresTheEarlierName) {
    CustomLayoutLibraryFolder folder;
    auto session = liveSession(folder, Layout::igc, "Mine");
    session.setDisplayName("Ours");
    // Setting the name changes the session but not the library. The file keeps its old name until
    // the details are committed.
    EXPECT_EQ(folder.files(), std::vector<std::string>{"Mine.json"});
    session.commitDetails();
    EXPECT_EQ(folder.files(), std::vector<std::string>{"Ours.json"});
    EXPECT_EQ(session.committedName(), "Ours");

    session.undo();
    // The file list is compared as a whole, so a rename that left the earlier file behind would
    // fail here.
    EXPECT_EQ(folder.files(), std::vector<std::string>{"Mine.json"});
    EXPECT_EQ(session.displayName(), "Mine");
    EXPECT_EQ(session.committedName(), "Mine");
    // The editor has to follow the file back to its earlier name, or the next store would look for
    // a layout that is no longer there.
    EXPECT_EQ(session.editor().storedName(), "Mine");

    session.redo();
    EXPECT_EQ(folder.files(), std::vector<std::string>{"Ours.json"});
}

TEST(LayoutEditingSessionSaving, ANameBeingTypedIsNotStoredByAnEditElsewhere) {
    CustomLayoutLibraryFolder folder;
    auto session = liveSession(folder, Layout::igc, "Mine");
    session.setDisplayName("Ours");
    session.tap(Target::key("q"));
    session.type("\U00010450");
    // The glyph is stored at once, under the last committed name, while the name field keeps
    // "Ours".
    EXPECT_EQ(folder.files(), std::vector<std::string>{"Mine.json"});
    EXPECT_EQ(folder.library.loadNamed("Mine").layout.customizable, session.editor().layout().customizable);
    EXPECT_EQ(session.displayName(), "Ours");

    // A name the library refuses keeps the last stored one.
    folder.library.add(CustomLayout(shippedTemplate(Layout::igc)), CustomLayout::now());
    // The layout just added holds this name, so committing it here is refused and the session's
    // own file stays where it was.
    session.setDisplayName("Imperial Good Companion (custom)");
    EXPECT_FALSE(session.commitName());
    ASSERT_TRUE(session.refusal());
    EXPECT_TRUE(session.refusal()->isAboutName());
    EXPECT_EQ(session.committedName(), "Mine");
    EXPECT_TRUE(folder.contents("Mine.json"));
}

TEST(LayoutEditingSessionSaving, CommittedDetailsAreTrimmedButTheDisplayName) {
    CustomLayoutLibraryFolder folder;
    auto session = liveSession(folder, Layout::igc, "Mine");
    // The spaces around the name survive the commit, and the layout is found in the library under
    // exactly this name. A description of blanks becomes empty, and the author loses the newline
    // and the tab as well as the spaces.
    session.setDisplayName(" Mine ");
    session.setDescription("   ");
    session.setAuthor("\n Ann \t");
    session.commitDetails();
    EXPECT_EQ(session.displayName(), " Mine ");
    EXPECT_EQ(session.description(), "");
    EXPECT_EQ(session.author(), "Ann");
    const auto stored = folder.library.loadNamed(" Mine ").layout;
    EXPECT_EQ(stored.author, "Ann");
}

TEST(LayoutEditingSessionSaving, SavingWithAPartWrittenRowFocusesItsFirstEmptySlot) {
    CustomLayoutLibraryFolder folder;
    auto session = unsavedSession(Layout::igc);
    session.setDisplayName("Mine");
    session.addLigatureRow();
    // This template has seven ligatures in rows 0 to 6, so the new row has index 7.
    EXPECT_EQ(session.focus(), Target::ligature(7, Slot::first));
    EXPECT_EQ(session.fieldText(), "");
    session.type("\U00010450");
    session.moveFocus(1);
    // While one row is unfinished, no further row can be added.
    EXPECT_FALSE(session.canAddLigatureRow());
    EXPECT_TRUE(session.hasUnsavedChanges());
    session.escape();
    session.escape();
    EXPECT_EQ(session.note(), "A ligature is not finished");

    EXPECT_FALSE(session.save(folder.library));
    // The first slot was filled above, so the second is the first empty one. The refused save
    // reopens the palette there, although two escapes had closed everything.
    EXPECT_EQ(session.focus(), Target::ligature(7, Slot::second));
    EXPECT_TRUE(session.isPaletteOpen());
    EXPECT_EQ(session.fieldText(), "");
    ASSERT_TRUE(session.refusal());
    EXPECT_EQ(session.refusal()->message, partWrittenSentence);
    EXPECT_TRUE(folder.files().empty());

    // Removing the unfinished row takes no rule from the layout and lets the save through.
    const auto rules = session.editor().layout().customizable.ligatures;
    // An unfinished row belongs to the session and not yet to the layout's ligatures, so removing
    // it must leave the rules equal to the copy taken above.
    session.removeLigatureRow(7);
    EXPECT_EQ(session.editor().layout().customizable.ligatures, rules);
    EXPECT_TRUE(session.save(folder.library));
    EXPECT_EQ(session.refusal(), std::nullopt);
    EXPECT_EQ(folder.files(), std::vector<std::string>{"Mine.json"});
    EXPECT_FALSE(session.hasUnsavedChanges());
}

TEST(LayoutEditingSessionSaving, RemovingACompleteRowRemovesItsRuleAndRecordsIt) {
    CustomLayoutLibraryFolder folder;
    auto session = liveSession(folder, Layout::igc);
    // Only a complete row has a rule to dereference. It is copied before the removal, because the
    // row is gone afterwards.
    const auto removed = *session.ligatureRows()[0].rule();
    session.removeLigatureRow(0);
    EXPECT_EQ(session.ligatureRows().size(), 6U);
    const auto stored = ligatureRules(folder.library.loadNamed("Mine").layout.customizable);
    EXPECT_EQ(std::count(stored.begin(), stored.end(), removed), 0);
    ASSERT_EQ(session.history().undoable.size(), 1U);
    // The step remembers that it was made in the ligatures and not on a key.
    EXPECT_EQ(session.history().undoable.back().place, EditHistory::Place::ligatures());
    session.undo();
    EXPECT_EQ(session.ligatureRows().size(), 7U);
    EXPECT_EQ(ligatureRules(folder.library.loadNamed("Mine").layout.customizable).size(), 7U);
}

TEST(LayoutEditingSessionSaving, AFileDeletedUnderTheSessionGivesTheDeletedRefusal) {
    CustomLayoutLibraryFolder folder;
    auto session = liveSession(folder, Layout::igc);
    folder.library.deleteNamed("Mine");
    // The argument lists the names of deleted layouts, and the session answers whether its own is
    // among them.
    EXPECT_TRUE(session.isDeleted({"Mine"}));
    EXPECT_FALSE(session.isDeleted({"Other"}));

    session.tap(Target::key("q"));
    session.type("\U00010450");
    ASSERT_TRUE(session.refusal());
    EXPECT_EQ(session.refusal()->message, deletedSentence);
    // The refused glyph stays in the field, so the typing isn't lost, and the store must not
    // create the deleted file anew.
    EXPECT_EQ(session.fieldText(), "\U00010450");
    EXPECT_TRUE(folder.files().empty());

    // An explicit save meets the same refusal as the live store.
    EXPECT_FALSE(session.save(folder.library));
    EXPECT_EQ(session.refusal()->message, deletedSentence);
    EXPECT_TRUE(folder.files().empty());
}

TEST(LayoutEditingSessionSaving, AStoreThatFailsOtherwiseIsShownAndStopsNothing) {
    CustomLayoutLibraryFolder folder;
    auto session = liveSession(folder, Layout::igc);
    // A folder where the layout's file was: the store fails with a file-system error.
    const auto file = folder.directory() / "Mine.json";
    std::filesystem::remove(file);
    // The inner folder keeps the outer one from being empty, as an empty folder could still be
    // removed like a file.
    std::filesystem::create_directories(file / "inside");
    session.tap(Target::key("q"));
    session.type("\U00010450");
    // The path is freed before the checks, so that a failing ASSERT can't leave it blocked. An
    // empty file is put back because a missing one would count as a deleted layout.
    std::filesystem::remove_all(file);
    folder.put("Mine.json", "");
    ASSERT_TRUE(session.refusal());
    EXPECT_TRUE(session.refusal()->message.starts_with("Failed to store the custom layout: "));
    // A failed store doesn't undo the edit: the key shows the new glyph, and the layout counts as
    // unsaved.
    EXPECT_EQ(shownFace(session, "q"), "\U00010450");
    EXPECT_TRUE(session.hasUnsavedChanges());

    // The next accepted change tries again.
    session.type("\U00010451");
    EXPECT_EQ(session.refusal(), std::nullopt);
    EXPECT_FALSE(session.editor().hasUnsavedChanges());
}

// The layout's file made a folder, so that every store fails with a file-system error until `unblock`.
struct BlockedFile {
    explicit BlockedFile(const CustomLayoutLibraryFolder& folder)
        : folder(folder), file(folder.directory() / "Mine.json") {
        std::filesystem::remove(file);
        std::filesystem::create_directories(file / "inside");
    }
    // Changes the disk but no member, hence const. Nothing unblocks the path on destruction, so a
    // test that needs a working store has to call this.
    void unblock() const {
        std::filesystem::remove_all(file);
        folder.put("Mine.json", "");
    }
    // Held by reference, so the folder has to outlive this object.
    const CustomLayoutLibraryFolder& folder;
    std::filesystem::path file;
};

bool showsFailedStore(const Session& session) {
    // Compares the beginning alone, since the rest of the message comes from the error. This tells
    // a failed store from the sentence of a refused edit.
    return session.refusal() && session.refusal()->message.starts_with("Failed to store the custom layout: ");
}

TEST(LayoutEditingSessionSaving, AFailedLiveStoreStaysSaidUntilAStoreSucceeds) {
    CustomLayoutLibraryFolder folder;
    auto session = liveSession(folder, Layout::igc);
    const BlockedFile blocked(folder);
    session.tap(Target::key("q"));
    session.type("\U00010450");
    ASSERT_TRUE(showsFailedStore(session));

    // Nothing that merely moves about the editor makes the unstored layout read as saved.
    const struct {
        const char* name;
        void (*act)(Session&);
    } moves[] = {
        {"a click on another key", [](Session& s) { s.tap(Target::key("w")); }},
        {"Tab", [](Session& s) { s.moveFocus(1); }},
        {"Escape", [](Session& s) { s.escape(); }},
        {"leaving the focus", [](Session& s) { ASSERT_TRUE(s.leaveFocus()); }},
        {"the Shift face", [](Session& s) { s.tapShiftKey(); }},
        {"another keyboard", [](Session& s) { s.lookAt(ShownKeyboard::device(KeyboardSize::compact)); }},
        {"a new ligature row", [](Session& s) { s.addLigatureRow(); }},
    };
    // The moves run in this order on one session, each starting where the last one ended.
    for (const auto& move : moves) {
        move.act(session);
        EXPECT_TRUE(showsFailedStore(session)) << move.name;
    }

    // A refused edit says its own sentence, and the failure comes back once that one clears.
    ASSERT_TRUE(session.leaveFocus());
    // The moves left the session on the phone, so the keyboard and the face are set back before
    // the next edit.
    session.lookAt(ShownKeyboard::desktop());
    session.switchFace(Face::tap);
    session.tap(Target::key("e"));
    // Empty text is refused for this key, and that refusal covers the failed store for as long as
    // it lasts.
    session.type("");
    ASSERT_TRUE(session.refusal());
    EXPECT_FALSE(showsFailedStore(session));
    session.escape();
    EXPECT_TRUE(showsFailedStore(session));

    // The store that succeeds clears it, whatever asked for it.
    blocked.unblock();
    ASSERT_TRUE(session.leaveFocus());
    // No detail has changed, yet the commit stores the edit that is still waiting.
    session.commitDetails();
    EXPECT_EQ(session.refusal(), std::nullopt);
    EXPECT_FALSE(session.editor().hasUnsavedChanges());
    session.tap(Target::key("w"));
    EXPECT_EQ(session.refusal(), std::nullopt);
}

TEST(LayoutEditingSessionSaving, TypingBackWhatTheLibraryHoldsEndsAFailedStore) {
    CustomLayoutLibraryFolder folder;
    auto session = liveSession(folder, Layout::igc);
    // Read before the edit, so that exactly the stored face can be typed back.
    const auto stored = shownFace(session, "q");
    const BlockedFile blocked(folder);
    session.tap(Target::key("q"));
    session.type("\U00010450");
    ASSERT_TRUE(showsFailedStore(session));
    // The path is still blocked, so no store could succeed here. The failure ends because the
    // layout again equals what the library holds and nothing is left to store.
    session.type(*stored);
    EXPECT_EQ(session.refusal(), std::nullopt);
    EXPECT_FALSE(session.editor().hasUnsavedChanges());
    session.tap(Target::key("w"));
    EXPECT_EQ(session.refusal(), std::nullopt);
}

TEST(LayoutEditingSessionSaving, NothingIsStoredOnceTheLayoutIsReplaced) {
    CustomLayoutLibraryFolder folder;
    auto editor = CustomLayoutEditor::copying(shippedTemplate(Layout::igc), std::nullopt);
    editor.setDisplayName("Mine");
    editor.save(folder.library);
    bool replaced = false;
    // Built by hand because the fixture's live session has a callback that returns false for good.
    // This one captures the flag by reference, so the session sees it change later, and the flag
    // has to outlive the session.
    Session session(editor, KeyboardSize::fullSize, folder.library, [&] { return replaced; });
    session.setHasHardwareKeyboard(true);
    // The exact contents are kept, so even a rewrite with the same file name would be noticed.
    const auto bytes = folder.contents("Mine.json");
    replaced = true;
    session.tap(Target::key("q"));
    session.type("\U00010450");
    session.setDisplayName("Ours");
    // Both ways to the library are tried, the glyph typed on a key and the committed rename, and
    // neither may touch the file.
    session.commitDetails();
    EXPECT_EQ(folder.contents("Mine.json"), bytes);
    EXPECT_EQ(folder.files(), std::vector<std::string>{"Mine.json"});
}

TEST(LayoutEditingSessionSaving, ARefusedKeyCountKeepsTheEditorAndSurvivesAChangeOfFace) {
    for (const Layout layout : UserSettings::allKeyboardLayouts) {
        for (const MobileGeometry geometry : allMobileGeometries) {
            auto session = unsavedSession(layout);
            // A copy of the editor, so that a refused geometry that had changed part of it would
            // show in the comparison below.
            const auto before = session.editor();
            session.setMobileGeometry(geometry);
            // The test doesn't list which pairs fit. An accepted geometry has to be in effect, and
            // a refused one has to leave the editor as it was.
            if (!session.refusal()) {
                EXPECT_EQ(session.editor().mobileGeometry(), geometry);
                continue;
            }
            SCOPED_TRACE(std::string(rawValue(layout)) + " on " + std::string(rawValue(geometry)));
            EXPECT_TRUE(session.refusal()->isAboutMobileGeometry());
            EXPECT_EQ(session.editor(), before);
            // Changing the face must not clear the refusal, because the geometry asked for is
            // still not in effect.
            session.tapShiftKey();
            EXPECT_TRUE(session.refusal());
        }
    }
}

}  // namespace
}  // namespace velk
