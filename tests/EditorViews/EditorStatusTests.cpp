/*
 * Checks what the editor's status line shows for a given session and that it fits a height of 30.
 * A test brings a session into some state, passes it to showing, and reads the labels back;
 * changing the session alone does not update the line. A refusal or a failed store takes the place
 * of the ordinary message, which otherwise stands beside a note on the scope of the edits.
 * Resizing fits the text anew, shrinking the type when the line is narrow.
 */
#include "EditorViews/EditorStatus.hpp"

#include "EditorViews/EditorViewsFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace velk {
namespace {

using namespace velk::testing;

// A status line as the editor screen places it: 30 points high, in the width the screen offers.
class EditorStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        offscreenApplication();
        status_ = std::make_unique<EditorStatus>(30);
        showAt(*status_, QSize(720, 30));
    }

    // Reads the refusal's label if there is one and the ordinary message otherwise, so a test can
    // ask for the words without knowing which widget holds them.
    [[nodiscard]] QString shownWords() const {
        if (const RefusalMessage* refusal = status_->refusalMessage()) return refusal->label().plainText();
        return status_->message().plainText();
    }

    std::unique_ptr<EditorStatus> status_;
};

TEST_F(EditorStatusTest, ARefusalHidesEveryOtherMessageUntilTheSessionClearsIt) {
    auto session = unsavedSession(Layout::igc);
    session.switchScope(Scope::thisVariant);
    session.tap(Target::key("q"));
    session.type("");
    // The session declines to leave the field here, and that is what sets the refusal the line has
    // to show.
    ASSERT_FALSE(session.leaveFocus());
    status_->showing(session);
    const auto* refusal = status_->findChild<RefusalMessage*>("layoutEditorRefusal");
    ASSERT_NE(refusal, nullptr);
    EXPECT_TRUE(refusal->isVisible());
    EXPECT_EQ(shownWords().toStdString(), session.refusal()->message);
    EXPECT_EQ(refusal->accessibleDescription().toStdString(), session.refusal()->message);
    EXPECT_FALSE(status_->message().isVisible());
    EXPECT_FALSE(status_->scopeLine().isVisible());
    EXPECT_LE(refusal->geometry().bottom(), 30);
    renderInBothSchemes(*status_, "editor-status-refusal");

    session.escape();
    ASSERT_EQ(session.refusal(), std::nullopt);
    // Escape cleared the refusal in the session, but the line follows only when shown the session
    // again. After this the refusal widget is no longer among its children, so the earlier pointer
    // is not used again.
    status_->showing(session);
    EXPECT_EQ(status_->findChild<RefusalMessage*>("layoutEditorRefusal"), nullptr);
    EXPECT_TRUE(status_->message().isVisible());
    EXPECT_TRUE(status_->scopeLine().isVisible());
}

TEST_F(EditorStatusTest, AFailedLiveStoreShowsUntilAStoreSucceeds) {
    CustomLayoutLibraryFolder folder;
    auto session = liveSession(folder, Layout::igc);
    const auto file = folder.directory() / "Mine.json";
    std::filesystem::remove(file);
    // A directory with something inside now stands where the layout file belongs, so the store
    // cannot write the file.
    std::filesystem::create_directories(file / "inside");
    session.tap(Target::key("q"));
    session.type("\U00010450");
    // Leaving the focus succeeds although the store fails: the edit itself is accepted, and the
    // failure is reported through the same message widget as a refusal.
    ASSERT_TRUE(session.leaveFocus());
    status_->showing(session);
    ASSERT_NE(status_->refusalMessage(), nullptr);
    EXPECT_TRUE(shownWords().startsWith("Failed to store the custom layout: "));
    status_->resize(480, 30);
    EXPECT_LE(status_->refusalMessage()->geometry().bottom(), 30);
    renderInBothSchemes(*status_, "editor-status-failed-store");

    // Moving to another key stores nothing new, so the failure must stay in view.
    session.tap(Target::key("w"));
    status_->showing(session);
    EXPECT_TRUE(shownWords().startsWith("Failed to store the custom layout: "));

    // The directory and its contents have to go before the path can take a file again; the next
    // glyph typed then stores successfully and clears the message.
    std::filesystem::remove_all(file);
    folder.put("Mine.json", "");
    session.type("\U00010451");
    status_->showing(session);
    EXPECT_EQ(status_->refusalMessage(), nullptr);
}

TEST_F(EditorStatusTest, TheHintAndTheScopeStandOnOneBaseline) {
    auto session = unsavedSession(Layout::velkQWERTY);
    session.switchScope(Scope::thisVariant);
    status_->showing(session);
    // These references are kept across later calls to showing, so the line must reuse its labels
    // and not replace them.
    const SymbolLabel& message = status_->message();
    const SymbolLabel& scope = status_->scopeLine();
    EXPECT_EQ(message.plainText(), "Click \u2325 for the faces typed with Option");
    EXPECT_FALSE(message.hasSymbol());
    ASSERT_TRUE(scope.isVisible());
    EXPECT_EQ(scope.plainText(), "Edits change only the full-size iPad and the desktop");
    EXPECT_EQ(scope.accessibleName(), "layoutEditorScopeNote");
    EXPECT_TRUE(scope.hasSymbol());
    // The right edge of a QRect is its last pixel, so 1 is added to reach the space after it: a
    // label at 0 with a width of 300 has its right at 299.
    EXPECT_EQ(scope.x(), message.geometry().right() + 1 + EditorStatus::rowSpacing);
    // Each baseline is measured from the top of its own label, so the label's y is added before
    // comparing. The tolerance of 1 allows for rounding to whole pixels.
    EXPECT_NEAR(message.y() + message.firstBaseline(), scope.y() + scope.firstBaseline(), 1);
    EXPECT_DOUBLE_EQ(status_->shownScale(), 1);
    renderInBothSchemes(*status_, "editor-status-hint-and-scope");

    session.switchScope(Scope::allSizes);
    session.lookAt(ShownKeyboard::device(KeyboardSize::compact));
    status_->showing(session);
    EXPECT_EQ(message.plainText().toStdString(), StatusLineContent::everyLetterTypable);
    EXPECT_TRUE(message.hasSymbol());
    EXPECT_FALSE(scope.isVisible());
    renderInBothSchemes(*status_, "editor-status-every-letter");
}

TEST_F(EditorStatusTest, LostLettersShowInTheShavianFontAndShrinkToFitANarrowLine) {
    auto session = unsavedSession(Layout::igc);
    session.setMobileGeometry(MobileGeometry::velkQWERTY);
    // Wide enough for the whole sentence at full scale, which gives the narrow case below
    // something to differ from.
    status_->resize(1400, 30);
    status_->showing(session);
    const SymbolLabel& message = status_->message();
    EXPECT_EQ(message.accessibleName(), "layoutEditorUntypable");
    EXPECT_TRUE(message.plainText().startsWith("No key or ligature types \U00010454 \U00010455"));
    EXPECT_TRUE(message.plainText().endsWith(" on the phone and small iPad. A keyboard with more keys has room."));
    EXPECT_DOUBLE_EQ(status_->shownScale(), 1);
    EXPECT_LE(message.geometry().right(), 1400);
    renderInBothSchemes(*status_, "editor-status-untypable-wide");

    // Too long for one line: smaller type wraps onto a second line within the height.
    status_->resize(480, 30);
    // The resize alone must refit the text, as showing is not called again. The scale drops below
    // 1 but not below its least value, and the label must still end within both the height and the
    // width.
    EXPECT_LT(status_->shownScale(), 1);
    EXPECT_GE(status_->shownScale(), EditorStatus::leastScale);
    EXPECT_LE(message.geometry().bottom(), 30);
    EXPECT_LE(message.geometry().right(), 480);
    renderInBothSchemes(*status_, "editor-status-untypable-narrow");
}

}  // namespace
}  // namespace velk
