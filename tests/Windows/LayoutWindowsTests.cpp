/*
 * Exercises the layout editor page and the layout library page together in one utility window,
 * over a temporary library of layout files. Tests store layouts, open them by name or entry, and
 * then change them through the library or directly in its folder. The edited layout's state and
 * the selected page change within the call, while the views catch up in settle(), so tests settle
 * before they look at widgets. Changes made in the folder behind the library's back are noticed
 * when it is refreshed or its tab is opened.
 */
#include "EditorViews/CustomLayoutEditorView.hpp"
#include "EditorViews/UnreadableCustomLayout.hpp"
#include "Platform/Foundation/Files.hpp"
#include "Windows/CustomLayoutWindowView.hpp"
#include "Windows/EditedLayoutHeading.hpp"
#include "Windows/LayoutWindowsFixture.hpp"
#include "Windows/PageContent.hpp"

#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QTest>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace velk {
namespace {

using Tab = VelkKeysWindow::Tab;
using testing::LayoutWindows;

// The editor page's view and the back bar's heading, once on screen.
CustomLayoutWindowView& editorView(LayoutWindows& rig) {
    // The cast is unchecked and relies on the editor page's content holding this kind of view.
    return static_cast<CustomLayoutWindowView&>(rig.editor.page().content->page());
}
// Looks through the panel's widgets anew on each call and gives null when no heading is there, so
// tests assert on it first.
EditedLayoutHeading* heading(LayoutWindows& rig) { return rig.window.panel().findChild<EditedLayoutHeading*>(); }

TEST(CustomLayoutWindow, FollowsARenameWhileHiddenAndShowsTheLayoutUnderItsNewName) {
    LayoutWindows rig;
    rig.browser.store("Work");
    rig.browser.store("Other");
    rig.editor.edit("Work");
    LayoutWindows::settle();
    ASSERT_EQ(editorView(rig).shown(), CustomLayoutWindowView::Shown::editor);
    // Hides the page without ending the edit, so the renames below arrive while the editor is off
    // screen.
    rig.window.panel().close();

    // Another layout's rename is none of the editor's business.
    rig.browser.layouts.rename(rig.browser.entryNamed("Other"), "Else");
    EXPECT_EQ(rig.editor.edited().name(), "Work");

    rig.browser.layouts.rename(rig.browser.entryNamed("Work"), "Play");
    EXPECT_EQ(rig.editor.edited().name(), "Play");
    // Opens by the new name. The editor already follows the renamed layout, so this has to show
    // the editor and not the message for a missing one.
    rig.editor.edit("Play");
    LayoutWindows::settle();
    EXPECT_EQ(editorView(rig).shown(), CustomLayoutWindowView::Shown::editor);
    ASSERT_NE(heading(rig), nullptr);
    EXPECT_EQ(heading(rig)->title().toStdString(), "Play");
}

TEST(CustomLayoutWindow, DeletingTheEditedLayoutOnScreenLeavesForTheLayoutsTab) {
    LayoutWindows rig;
    rig.browser.store("Work");
    rig.editor.edit("Work");
    ASSERT_TRUE(rig.editor.isShowing());
    // Removal through the library, unlike a file that vanishes from the folder, takes the user
    // away from the editor. The name and the page are checked before settle() because both change
    // within the call.
    rig.browser.layouts.remove(rig.browser.entryNamed("Work"));
    EXPECT_FALSE(rig.editor.edited().name());
    EXPECT_TRUE(rig.window.isShowing(rig.library.page()));
    EXPECT_EQ(rig.window.selectedTab(), Tab::layouts);
    LayoutWindows::settle();
    EXPECT_EQ(editorView(rig).shown(), CustomLayoutWindowView::Shown::nothing);
}

TEST(CustomLayoutWindow, ShowsWhyALayoutCannotBeEdited) {
    {
        LayoutWindows rig;
        rig.browser.store("Work");
        rig.editor.edit("Work");
        LayoutWindows::settle();
        // The JSON stops before its value, so the file is still there but cannot be parsed. That
        // gives the unreadable view, whereas the missing file in the next block gives a message.
        rig.browser.folder.put(rig.browser.fileName("Work"), "{ \"displayName\": ");
        rig.browser.layouts.refresh();
        LayoutWindows::settle();
        EXPECT_EQ(editorView(rig).shown(), CustomLayoutWindowView::Shown::unreadable);
        EXPECT_NE(editorView(rig).findChild<UnreadableCustomLayout*>(), nullptr);
    }
    {
        LayoutWindows rig;
        rig.browser.store("Work");
        rig.editor.edit("Work");
        LayoutWindows::settle();
        // Deletes the file without telling the library, so the refresh finds the layout gone while
        // the editor is still on screen. The editor stays and explains, naming the layout it had.
        std::filesystem::remove(rig.browser.folder.directory() / rig.browser.fileName("Work"));
        rig.browser.layouts.refresh();
        LayoutWindows::settle();
        EXPECT_EQ(editorView(rig).shown(), CustomLayoutWindowView::Shown::message);
        const auto* message = editorView(rig).findChild<QLabel*>("customLayoutGone");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text().toStdString(),
                  "\u201CWork\u201D was renamed or deleted outside Velk Keys, so there is nothing to edit.");
    }
}

TEST(CustomLayoutWindow, OpeningFromAnotherPageStartsAfreshAndOpeningOnScreenKeepsTheOpening) {
    LayoutWindows rig;
    rig.browser.store("Work");
    rig.editor.edit("Work");
    LayoutWindows::settle();
    // The opening identifies one visit to the editor. Comparing it later shows whether edit()
    // carried on with that visit or began another.
    const auto first = rig.editor.edited().opening();
    const CustomLayoutEditorView* firstEditor = editorView(rig).editor();
    ASSERT_NE(firstEditor, nullptr);

    rig.editor.edit("Work");
    EXPECT_EQ(rig.editor.edited().opening(), first) << "on screen, the same layout keeps its opening";

    // Leaving for another page is what makes the next edit() a new visit, even though the layout
    // is the same.
    rig.window.open(Tab::layouts);
    rig.editor.edit("Work");
    LayoutWindows::settle();
    EXPECT_NE(rig.editor.edited().opening(), first);
    EXPECT_NE(editorView(rig).editor(), firstEditor) << "a new opening gets a new editor";
}

TEST(CustomLayoutWindow, LeavingThePageClosesTheDetails) {
    LayoutWindows rig;
    rig.browser.store("Work");
    rig.editor.edit("Work");
    rig.editor.edited().opening()->setShowingDetails(true);
    rig.window.open(Tab::settings);
    // The opening remains after the page is left, so its flag can still be read here.
    EXPECT_FALSE(rig.editor.edited().opening()->isShowingDetails());
}

TEST(CustomLayoutWindow, TheHeadingNamesTheLayoutOrUnnamed) {
    LayoutWindows rig;
    rig.browser.store("Work", testing::Layout::igc, "For the office");
    rig.browser.store("Blank");
    // A file whose display name is empty.
    const std::string file = rig.browser.fileName("Blank");
    // The name is emptied in the stored file and the file keeps its own name, so the layout can
    // still be opened as "Blank" although it has no display name to show.
    nlohmann::json record = nlohmann::json::parse(*rig.browser.folder.contents(file));
    record["displayName"] = "";
    rig.browser.folder.put(file, record.dump());

    rig.editor.edit("Work");
    LayoutWindows::settle();
    ASSERT_NE(heading(rig), nullptr);
    EXPECT_EQ(heading(rig)->title().toStdString(), "Work");
    EXPECT_EQ(heading(rig)->description().toStdString(), "For the office");
    // The description label carries the whole text as its tooltip as well.
    EXPECT_EQ(rig.window.panel().findChild<QLabel*>("layoutEditorSummaryDescription")->toolTip().toStdString(),
              "For the office");

    rig.window.open(Tab::layouts);
    rig.editor.edit("Blank");
    LayoutWindows::settle();
    EXPECT_EQ(heading(rig)->title().toStdString(), "Unnamed");
    EXPECT_TRUE(heading(rig)->description().isEmpty());
}

TEST(LayoutLibraryWindow, CreatingOpensTheNewLayoutInTheBrowserBeforeTheEditorShows) {
    LayoutWindows rig;
    rig.window.open(Tab::layouts);
    LayoutWindows::settle();
    // What the browser had opened when the editor page came on screen.
    std::optional<std::optional<ShownLayout::ID>> openedAtEditor;
    struct Watch : QObject {
        std::function<void()> shown;
        bool eventFilter(QObject* watched, QEvent* event) override {
            // Passing the event on to the base class returns false, so the watched page still
            // receives its show event.
            if (event->type() == QEvent::Show) shown();
            return QObject::eventFilter(watched, event);
        }
    } watch;
    watch.shown = [&] {
        // Keeps the first showing only; a later one could hide a wrong order.
        if (!openedAtEditor) openedAtEditor = rig.library.navigation().opened();
    };
    // The watcher is declared after the rig and so is destroyed before it. Qt drops an event
    // filter when the filter object goes away.
    rig.editor.page().content->installEventFilter(&watch);

    rig.library.create(UserSettings::KeyboardLayout::imperial);
    ASSERT_TRUE(rig.editor.isShowing());
    // The test does not choose the new layout's name, so it takes it from the editor and uses it
    // to find the expected identifier.
    const std::optional<std::string>& name = rig.editor.edited().name();
    ASSERT_TRUE(name);
    ASSERT_TRUE(openedAtEditor);
    EXPECT_EQ(*openedAtEditor, rig.browser.idOf(*name));

    // The back bar returns to the browser with the layout opened.
    rig.window.open(Tab::layouts);
    EXPECT_TRUE(rig.window.isShowing(rig.library.page()));
    EXPECT_EQ(rig.library.navigation().opened(), rig.browser.idOf(*name));
}

TEST(LayoutLibraryWindow, OpeningTheTabReadsTheLibraryAgain) {
    LayoutWindows rig;
    rig.window.open(Tab::layouts);
    rig.window.panel().close();
    // Written while the panel is closed and with no refresh call, so opening the tab is the one
    // step left that can bring the entry in.
    rig.browser.folder.put(
        "From Elsewhere.json",
        R"({ "formatVersion": 2, "base": "velk-qwerty", "displayName": "From Elsewhere", "keys": {} })");
    rig.window.open(Tab::layouts);
    // Relies on entryNamed throwing when the library has no such entry.
    EXPECT_NO_THROW((void)rig.browser.entryNamed("From Elsewhere"));
}

TEST(LayoutLibraryWindow, OnlyTheLayoutsPageCanBeResizedAndNotBelowItsLeastSize) {
    LayoutWindows rig;
    rig.browser.store("Work");
    rig.window.open(Tab::layouts);
    LayoutWindows::settle();
    UtilityPanel& panel = rig.window.panel();
    // The page's least size covers its content alone, so the height of the panel's bars is added
    // to it.
    EXPECT_EQ(panel.minimumSize(), LayoutLibraryWindow::minimumSize + QSize(0, panel.barsHeight()));
    // QWIDGETSIZE_MAX is Qt's default maximum and means that the size has no upper limit.
    EXPECT_EQ(panel.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    rig.editor.edit("Work");
    LayoutWindows::settle();
    // Equal least and greatest sizes fix the panel's size, so the freedom given by the Layouts
    // page must be withdrawn when another page comes up.
    EXPECT_EQ(panel.minimumSize(), panel.maximumSize());
    rig.window.open(Tab::settings);
    EXPECT_EQ(panel.minimumSize(), panel.maximumSize());
}

TEST(LayoutLibraryWindow, EditingOpensTheEntryInTheEditorUnderTheLayoutsTab) {
    LayoutWindows rig;
    rig.browser.store("Work");
    rig.window.open(Tab::layouts);
    rig.library.edit(rig.browser.entryNamed("Work"));
    EXPECT_TRUE(rig.editor.isShowing());
    EXPECT_EQ(rig.editor.edited().name(), "Work");
    // The editor has no tab of its own, so the Layouts tab stays selected while it shows.
    EXPECT_EQ(rig.window.selectedTab(), Tab::layouts);
}

}  // namespace
}  // namespace velk
