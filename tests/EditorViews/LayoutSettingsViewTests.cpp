/*
 * Types into the settings form of a layout as a user would and checks what reaches the session,
 * what is committed to the library folder and what the footer says. open() gives the session to an
 * owner and lays a card over a window; the card writes through the owner's binding, and every
 * write refreshes the form. Tests tell typing from committing by comparing the session's present
 * texts with committedName() or with the layout loaded again from the folder. The helpers search
 * inside card_, so open() has to come first.
 */
#include "EditorViews/LayoutSettingsView.hpp"

#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/LayoutSettingsCard.hpp"
#include "support/ProcessEventsUntil.hpp"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>
#include <string>

namespace velk {
namespace {

using testing::Layout;
using testing::SessionOwner;

class LayoutSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { testing::offscreenApplication(); }

    // The card over a window as the editor shows it, redrawn after every write.
    void open(LayoutEditingSession session) {
        window_.reset();  // its card commits into the owner as it closes
        owner_ = std::make_unique<SessionOwner>(std::move(session));
        window_ = std::make_unique<QWidget>();
        window_->resize(800, 480);
        // The window owns the card as its parent, so card_ is a plain pointer that lives no longer
        // than window_. The close callback hides the card instead of deleting it, which lets a
        // test still ask whether it is visible.
        card_ = new LayoutSettingsCard(
            owner_->binding(), 54, [this] { card_->hide(); }, window_.get());
        card_->setGeometry(window_->rect());
        // Set once card_ points to the new card, because the refresh goes through that pointer.
        owner_->onWrite = [this] { card_->settings().refresh(); };
        window_->show();
        // A widget only has the keyboard focus in an active window, so focus() and the typed keys
        // depend on this wait.
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    // Looks for both type and name: the one-line fields are found by default, the descriptions
    // need QPlainTextEdit. Null if either does not match.
    template <class Field = QLineEdit>
    Field* field(const char* identifier) const {
        return card_->findChild<Field*>(identifier);
    }
    // A hidden footer reads as an empty text, whatever its label still holds.
    [[nodiscard]] QString footer() const {
        const auto* label = card_->findChild<QLabel*>("layoutEditorSettingsFooter");
        return label->isVisible() ? label->text() : QString();
    }
    // A click where the pointer is, reaching the widget under it as a user's click does.
    void click(QPoint at) const {
        // childAt() gives null where no child lies, and then the card itself takes the click. The
        // point is given in the card's coordinates and mapped to those of the target.
        QWidget* under = card_->childAt(at);
        QWidget* target = under != nullptr ? under : card_;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(card_, at));
    }
    void focus(QWidget* widget) {
        widget->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(testing::processEventsUntil([&] { return widget->hasFocus(); }));
    }

    testing::CustomLayoutLibraryFolder folder_;
    std::unique_ptr<SessionOwner> owner_;
    // Destroyed before owner_ and folder_, so a commit made while the card closes still finds its
    // session and its folder.
    std::unique_ptr<QWidget> window_;
    LayoutSettingsCard* card_ = nullptr;
};

TEST_F(LayoutSettingsTest, TheFormShowsTheLayoutsTextsAndTypingWritesWithoutCommitting) {
    open(testing::liveSession(folder_, Layout::igc, "Mine"));
    EXPECT_EQ(field("layoutEditorName")->text(), "Mine");
    for (const char* identifier : {"layoutEditorShavianName", "layoutEditorAuthor"}) {
        EXPECT_NE(field(identifier), nullptr) << identifier;
    }
    for (const char* identifier : {"layoutEditorDescription", "layoutEditorShavianDescription"}) {
        EXPECT_NE(field<QPlainTextEdit>(identifier), nullptr) << identifier;
    }
    focus(field("layoutEditorName"));
    // With everything selected the typing replaces the name; otherwise "Ours" would be added to
    // "Mine".
    field("layoutEditorName")->selectAll();
    QTest::keyClicks(field("layoutEditorName"), "Ours");
    // The typed name is in the session at once, while the committed name and the file stay as they
    // were.
    EXPECT_EQ(owner_->session().displayName(), "Ours");
    EXPECT_EQ(owner_->session().committedName(), "Mine");
    EXPECT_EQ(folder_.files(), std::vector<std::string>{"Mine.json"});

    QTest::keyClick(field("layoutEditorName"), Qt::Key_Return);
    EXPECT_EQ(owner_->session().committedName(), "Ours");
    // Committing a new name renames the file: the old one is gone, not left beside the new one.
    EXPECT_EQ(folder_.files(), std::vector<std::string>{"Ours.json"});
}

TEST_F(LayoutSettingsTest, LeavingAFieldCommitsItButComingFromNowhereDoesNot) {
    open(testing::liveSession(folder_, Layout::igc, "Mine"));
    focus(field("layoutEditorName"));
    // Giving the focus to a first field, with no other field left behind, must not write anything.
    EXPECT_EQ(owner_->writes(), 0);

    QTest::keyClicks(field("layoutEditorName"), " 2");
    QTest::keyClick(field("layoutEditorName"), Qt::Key_Tab);
    ASSERT_TRUE(field("layoutEditorShavianName")->hasFocus());
    EXPECT_EQ(owner_->session().committedName(), "Mine 2");

    focus(field("layoutEditorAuthor"));
    QTest::keyClicks(field("layoutEditorAuthor"), "  Ann ");
    focus(field("layoutEditorName"));
    // The spaces around the typed name are gone once the field has been left, and the file stored
    // under the new name "Mine 2" holds the same text.
    EXPECT_EQ(owner_->session().author(), "Ann");
    EXPECT_EQ(folder_.library.loadNamed("Mine 2").layout.author, "Ann");
}

TEST_F(LayoutSettingsTest, AClickOutsideTheCardClosesItAndCommitsWhatWasTyped) {
    open(testing::liveSession(folder_, Layout::igc, "Mine"));
    auto* description = field<QPlainTextEdit>("layoutEditorDescription");
    focus(description);
    QTest::keyClicks(description, "For my hands");
    // Return submits a description; Shift-Return starts a new line.
    QTest::keyClick(description, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(description, "only");
    EXPECT_EQ(owner_->session().description(), "For my hands\nonly");
    // The session has both lines already, the file none of them: Shift-Return did not commit.
    EXPECT_EQ(folder_.library.loadNamed("Mine").layout.description, "");

    // A click on the card itself keeps it.
    click(card_->cardFrame().center());
    // Four pixels inside the lower left corner, so the edge of the card counts as the card too.
    click(card_->cardFrame().bottomLeft() + QPoint(4, -4));
    EXPECT_TRUE(card_->isVisible());
    // A point left of the card's frame, where the click has to close it and commit the open
    // description.
    click(QPoint(20, 300));
    EXPECT_FALSE(card_->isVisible());
    EXPECT_EQ(folder_.library.loadNamed("Mine").layout.description, "For my hands\nonly");
}

TEST_F(LayoutSettingsTest, DescriptionsGrowFromTwoToFiveLines) {
    open(testing::liveSession(folder_, Layout::igc, "Mine"));
    auto* description = field<QPlainTextEdit>("layoutEditorDescription");
    const int twoLines = description->height();
    owner_->session().setDescription("one\ntwo\nthree");
    // The session is changed directly and not by typing, so the test refreshes the form itself.
    card_->settings().refresh();
    const int threeLines = description->height();
    EXPECT_GT(threeLines, twoLines);
    owner_->session().setDescription("1\n2\n3\n4\n5");
    card_->settings().refresh();
    const int fiveLines = description->height();
    owner_->session().setDescription("1\n2\n3\n4\n5\n6\n7");
    card_->settings().refresh();
    // Seven lines get the height of five; the rest has to be scrolled.
    EXPECT_EQ(description->height(), fiveLines);
    // Each line adds the same height, with 2 pixels allowed for rounding: heights of 40, 57 and 91
    // would fit, as 91 - 57 = 2 * (57 - 40).
    EXPECT_NEAR(fiveLines - threeLines, 2 * (threeLines - twoLines), 2);
}

TEST_F(LayoutSettingsTest, TheFooterAsksForANameOnlyWhenSavingWaitsForOne) {
    auto unsaved = testing::unsavedSession(Layout::igc);
    // A name made of spaces counts as no name.
    unsaved.setDisplayName("  ");
    open(std::move(unsaved));
    EXPECT_EQ(footer(), "The layout needs a name before it can be saved.");
    testing::renderInBothSchemes(*card_, "layout-settings-unnamed");

    auto live = testing::liveSession(folder_, Layout::igc, "Mine");
    live.setDisplayName(" ");
    open(std::move(live));
    // This layout is already stored as "Mine", so a blank name does not keep it from being saved
    // and the footer stays silent.
    EXPECT_EQ(footer(), "");
}

TEST_F(LayoutSettingsTest, ARefusedNameShowsUnderTheFormUntilTheSessionClearsIt) {
    // The session is dropped at once; it is made only for the file it leaves, which takes the name
    // "Theirs".
    testing::liveSession(folder_, Layout::imperial, "Theirs");
    open(testing::liveSession(folder_, Layout::igc, "Mine"));
    focus(field("layoutEditorName"));
    field("layoutEditorName")->selectAll();
    QTest::keyClicks(field("layoutEditorName"), "Theirs");
    QTest::keyClick(field("layoutEditorName"), Qt::Key_Return);
    ASSERT_TRUE(owner_->session().refusal());
    const QString refusal = QString::fromStdString(owner_->session().refusal()->message);
    EXPECT_TRUE(refusal.endsWith("The name was not saved.")) << refusal.toStdString();
    EXPECT_EQ(footer(), refusal);
    testing::renderInBothSchemes(*card_, "layout-settings-refused");

    // Typing on does not clear it; an accepted name does.
    QTest::keyClicks(field("layoutEditorName"), " 2");
    EXPECT_EQ(footer(), refusal);
    QTest::keyClick(field("layoutEditorName"), Qt::Key_Return);
    // The field still held the refused name, so typing " 2" made it "Theirs 2", which no other
    // layout has.
    EXPECT_EQ(owner_->session().committedName(), "Theirs 2");
    EXPECT_EQ(footer(), "");
}

}  // namespace
}  // namespace velk
