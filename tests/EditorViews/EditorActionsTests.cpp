/*
 * Exercises the editor's row of action buttons by itself, over a session the test owns and an
 * opening the fixture holds. What the row sends outwards is recorded: the templates chosen in
 * restarts, the shared files in dialogs. A write through the binding refreshes the row by way of
 * onWrite, while a change made straight on owner->session() does not, so there a test refreshes
 * the row itself if it has to know.
 */
#include "EditorViews/EditorActions.hpp"

#include "Editor/LayoutEditorOpening.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/LayoutShareButton.hpp"
#include "EditorViews/RecordingFileDialogs.hpp"
#include "EditorViews/TemplateMenu.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QMenu>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::Layout;
using testing::Target;

class EditorActionsTest : public ::testing::Test {
protected:
    // The order matters: the application before any widget, the owner before the actions that take
    // its binding, and onWrite last, because it dereferences actions.
    void SetUp() override {
        testing::offscreenApplication();
        owner = std::make_unique<testing::SessionOwner>(testing::unsavedSession(Layout::igc));
        actions = std::make_unique<EditorActions>(
            owner->binding(), opening, [this](Layout from) { restarts.push_back(from); }, &dialogs);
        owner->onWrite = [this] { actions->refresh(); };
        actions->adjustSize();
        actions->show();
    }

    // Empties the q key's field: every key must type something, so the text cannot be committed.
    void typeRefusedGlyph() {
        owner->session().tap(Target::key("q"));
        owner->session().type("");
        actions->refresh();
    }

    // Gives null when the row has no button of that object name.
    [[nodiscard]] QAbstractButton* button(const char* identifier) const {
        return actions->findChild<QAbstractButton*>(identifier);
    }

    // The opening, the dialogs and the owner are declared before the actions that use them, so
    // they are destroyed after them.
    LayoutEditorOpening opening{false};
    testing::RecordingFileDialogs dialogs;
    std::unique_ptr<testing::SessionOwner> owner;
    std::unique_ptr<EditorActions> actions;
    std::vector<Layout> restarts;
};

TEST_F(EditorActionsTest, HoldsUndoRedoStartAgainShareAndDetailsAsIconsWithTheirSentences) {
    std::vector<std::string> shown;
    for (const auto* identifier :
         {"layoutEditorUndo", "layoutEditorRedo", "layoutEditorStartAgain", "layoutShare", "layoutEditorSettings"}) {
        const auto* found = button(identifier);
        ASSERT_NE(found, nullptr) << identifier;
        EXPECT_EQ(found->size(), QSize(40, 40)) << identifier;
        shown.push_back(found->toolTip().toStdString());
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Undo", "Redo", "Replace this layout with a fresh copy of a template",
                                        "Share this layout, or save it as a file", "Name, description and author"}));
    // Left to right in that order.
    EXPECT_LT(button("layoutEditorRedo")->mapTo(actions.get(), QPoint()).x(),
              button("layoutEditorStartAgain")->mapTo(actions.get(), QPoint()).x());
    // x() counts from a button's own parent, so this compares two buttons within one parent. The
    // pair above is mapped to the whole row first.
    EXPECT_LT(button("layoutShare")->x(), button("layoutEditorSettings")->x());
}

// A name of nothing but spaces and line breaks counts as no name, since the shared file is named
// after the layout.
TEST_F(EditorActionsTest, ALayoutWithoutANameCannotBeShared) {
    EXPECT_TRUE(button("layoutShare")->isEnabled());
    owner->binding().apply([](LayoutEditingSession& session) { session.setDisplayName("  \n"); });
    EXPECT_FALSE(button("layoutShare")->isEnabled());
    owner->binding().apply([](LayoutEditingSession& session) { session.setDisplayName("Mine"); });
    EXPECT_TRUE(button("layoutShare")->isEnabled());
    QTest::mouseClick(button("layoutShare"), Qt::LeftButton);
    ASSERT_EQ(dialogs.shared.size(), 1U);
    EXPECT_EQ(dialogs.shared.front().filename(), "Mine.velklayout");
}

// The order is commit, then store the history, then restart. Were the history stored first, the
// glyph just typed would be missing from it and undo could not bring it back.
TEST_F(EditorActionsTest, StartAgainCarriesTheHistoryOnceTheTypedGlyphIsCommitted) {
    owner->session().tap(Target::key("q"));
    owner->session().type("\U0001046B");
    auto* menu = actions->findChild<TemplateMenu*>("layoutEditorStartAgain");
    // Counted from zero, this is the third template.
    menu->items().actions().at(2)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(restarts, std::vector<Layout>{Layout::velkQWERTY});
    EXPECT_EQ(owner->session().focus(), std::nullopt);
    ASSERT_TRUE(opening.history().has_value());
    EXPECT_EQ(*opening.history(), owner->session().history());
    // The one step is the glyph: the restart callback here merely records the choice, so no
    // replacement follows.
    EXPECT_EQ(opening.history()->undoable.size(), 1U);
}

// An empty field cannot be committed, so both ways out of the key have to stop before any effect:
// no restart, no stored history, no details, and the focus still on q.
TEST_F(EditorActionsTest, ARefusedGlyphStopsStartAgainAndTheDetails) {
    typeRefusedGlyph();
    actions->startAgain(Layout::velkDUVO);
    EXPECT_TRUE(owner->session().refusal().has_value());
    EXPECT_TRUE(restarts.empty());
    EXPECT_FALSE(opening.history().has_value());

    // The focus never left q, so typing is enough to set up the second attempt.
    owner->session().type("");
    QTest::mouseClick(button("layoutEditorSettings"), Qt::LeftButton);
    EXPECT_FALSE(opening.isShowingDetails());
    EXPECT_EQ(owner->session().focus(), Target::key("q"));
}

// Here the key was tapped but nothing was typed, so leaving it is not refused and the details
// open.
TEST_F(EditorActionsTest, LayoutShowsTheDetailsAndHidesThemAgain) {
    owner->session().tap(Target::key("q"));
    QTest::mouseClick(button("layoutEditorSettings"), Qt::LeftButton);
    EXPECT_TRUE(opening.isShowingDetails());
    EXPECT_EQ(owner->session().focus(), std::nullopt);
    // While the details are edited their fields own Ctrl+Z.
    actions->refresh();
    EXPECT_TRUE(button("layoutEditorUndo")->shortcut().isEmpty());
    QTest::mouseClick(button("layoutEditorSettings"), Qt::LeftButton);
    EXPECT_FALSE(opening.isShowingDetails());
}

TEST_F(EditorActionsTest, RendersInBothSchemes) { testing::renderInBothSchemes(*actions, "editor-actions"); }

}  // namespace
}  // namespace velk
