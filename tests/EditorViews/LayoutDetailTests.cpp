/*
 * Checks what a LayoutDetail shows for one layout: its text, arrangement, buttons and keyboard
 * picture. Tests store layouts through the browser fixture, build the detail with make and find
 * widgets by object name through shown. Some then pass the detail another ShownLayout through
 * showing, to check what survives: the face is kept for the same layout and starts again for a
 * different one. The navigation holds the window's size and the widget its own pane's size, and
 * the two are set separately.
 */
#include "EditorViews/LayoutDetail.hpp"

#include "Editor/LayoutBrowserFixture.hpp"
#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/LayoutKeyboard.hpp"
#include "EditorViews/LayoutToolbar.hpp"
#include "KeyboardViews/KeyButtonView.hpp"
#include "KeyboardViews/KeyboardFacesView.hpp"
#include "support/ProcessEventsUntil.hpp"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace velk {
namespace {

using ID = ShownLayout::ID;
using testing::Layout;

class LayoutDetailTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::offscreenApplication();
        // This is the size of the window around the detail. The pane's own size is given to make,
        // so a test can vary either one alone.
        browser_.setSize(1000, 700);
    }

    // Replaces the detail of an earlier call, so references and widget pointers taken from that
    // one must not be used afterwards. It passes no editing callbacks; the test that needs a
    // toolbar with its delete button builds its own detail.
    LayoutDetail& make(const ShownLayout& shown, QSize size = {640, 700},
                       std::optional<DepictedDisplay> device = std::nullopt) {
        detail_ =
            std::make_unique<LayoutDetail>(shown, browser_.layouts, browser_.navigation, device, std::nullopt, true);
        detail_->setPalette(testing::editorPalette(false));
        detail_->resize(size);
        detail_->show();
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
        }
        return *detail_;
    }

    // The layout must already be known to the library, as the optional is dereferenced unchecked.
    // Each call fetches it anew, so the result reflects changes made since the last one.
    [[nodiscard]] ShownLayout custom(const std::string& name) const {
        return *browser_.layouts.shown(browser_.idOf(name));
    }

    // Null means missing or hidden alike, so a test for absence holds whether the detail deletes a
    // widget or only hides it.
    template <class Widget = QWidget>
    [[nodiscard]] Widget* shown(const char* objectName) const {
        auto* found = detail_->findChild<Widget*>(objectName);
        return found != nullptr && found->isVisibleTo(detail_.get()) ? found : nullptr;
    }

    testing::LayoutBrowserFixture browser_;
    std::unique_ptr<LayoutDetail> detail_;
};

TEST_F(LayoutDetailTest, TheInformationLineJoinsTheDescriptionAndTheAuthor) {
    const struct {
        const char* name;
        const char* description;
        const char* author;
        std::optional<std::string> line;
    } cases[] = {
        {"Both", "For work.", "Ada", "For work.  by Ada"},
        {"Description", "For work.", "", "For work."},
        {"Author", "", "Ada", "by Ada"},
        {"Neither", "", "", std::nullopt},
    };
    for (const auto& [name, description, author, line] : cases) {
        SCOPED_TRACE(name);
        browser_.store(name, Layout::igc, description, author);
        make(custom(name));
        EXPECT_EQ(shown<QLabel>("layoutTitle")->text().toStdString(), name);
        const auto* information = shown<QLabel>("layoutDescription");
        // The accessible name is compared because the label's text is markup. A line that is not
        // shown becomes nullopt, which is what the "Neither" case expects.
        EXPECT_EQ(information ? std::optional(information->accessibleName().toStdString()) : std::nullopt, line);
        if (information != nullptr) {
            // The wide gap belongs only between two parts: "Both" has it, while "Description" and
            // "Author" must not carry a stray one before or after their single part.
            EXPECT_EQ(information->text().contains("&nbsp;&nbsp;"),
                      std::string(description) != "" && std::string(author) != "");
        }
    }
}

TEST_F(LayoutDetailTest, AShortWidePanePutsTheKeyboardBesideTheText) {
    const struct {
        QSize pane;
        bool isSideBySide;
    } cases[] = {{{700, 350}, true}, {{380, 390}, false}, {{900, 400}, false}};
    // Being short is not enough, nor is being wide. 380 x 390 is lower than 900 x 400 but too
    // narrow, and 900 x 400 is wide but too tall, so only 700 x 350 puts the two side by side.
    for (const auto& [pane, isSideBySide] : cases) {
        SCOPED_TRACE(::testing::Message() << pane.width() << " x " << pane.height());
        auto& detail = make(ShownLayout::ofTemplate(Layout::velkQWERTY), pane);
        EXPECT_EQ(detail.arrangement().isSideBySide, isSideBySide);
        const QWidget* title = shown("layoutTitle");
        // The title and the keyboard may have different parents, so both are mapped into the
        // detail's coordinates before they are compared.
        const QRect picture(detail.keyboard()->mapTo(&detail, QPoint()), detail.keyboard()->size());
        const QRect words(title->mapTo(&detail, QPoint()), title->size());
        if (isSideBySide) {
            EXPECT_GT(picture.left(), words.right());
            EXPECT_EQ(picture.top(), 10 + 8) << "aligned to the top, inside its 8-point padding";
        } else {
            // The last row of a QRect is its top plus its height less one, so this also holds when
            // the keyboard starts directly under the title.
            EXPECT_GT(picture.top(), words.bottom());
            EXPECT_EQ(picture.left(), 16 + 8);
        }
        // The arranged width includes the 8 points of padding on both sides, so the keyboard
        // itself is 16 narrower. Widgets have whole widths, hence the rounding.
        EXPECT_EQ(detail.keyboard()->width(), static_cast<int>(std::round(detail.arrangement().keyboardWidth - 16)));
        if (pane == QSize(700, 350)) {
            testing::renderInBothSchemes(detail, "layout-detail-side-by-side");
        }
    }
}

TEST_F(LayoutDetailTest, UsingALayoutTurnsItsButtonIntoInUse) {
    auto& detail = make(ShownLayout::ofTemplate(Layout::velkDUVO));
    EXPECT_EQ(shown("layoutInUse"), nullptr);
    auto* use = shown<QAbstractButton>("layoutUse");
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->toolTip(), "Type with this layout");
    testing::renderInBothSchemes(detail, "layout-detail-template");
    QTest::mouseClick(use, Qt::LeftButton);
    EXPECT_EQ(browser_.layouts.selection(), LayoutChoice::template_(Layout::velkDUVO));
    // The selection changes within the click, but the detail may redraw only later, so the buttons
    // are waited for. They are looked up by name again because the old pointer may no longer be
    // valid.
    ASSERT_TRUE(testing::processEventsUntil([&] { return shown("layoutInUse") != nullptr; }));
    EXPECT_EQ(shown("layoutUse"), nullptr);
}

TEST_F(LayoutDetailTest, AnUnreadableLayoutSaysWhyAndOffersNoKeyboardNorUse) {
    browser_.putFromNewerVersion("Later", "duvo");
    browser_.layouts.refresh();
    auto& detail = make(custom("Later"));
    testing::renderInBothSchemes(detail, "layout-detail-unreadable");
    EXPECT_EQ(shown<QLabel>("layoutTitle")->text(), "Later");
    const auto* warning = shown("customLayoutUnreadable");
    ASSERT_NE(warning, nullptr);
    // The summary is taken to be the last label in the notice, so a label added after it would be
    // read in its place.
    const auto* summary = warning->findChildren<QLabel*>().back();
    // The sentence still names the template the layout was copied from, although the rest of the
    // file cannot be read.
    EXPECT_EQ(summary->text().toStdString(),
              "\u201CLater\u201D, copied from Velk DUVO, can't be read, as it was saved by a newer version of Velk "
              "Keys.");
    EXPECT_EQ(shown("layoutUse"), nullptr);
    EXPECT_EQ(shown("layoutInUse"), nullptr);
    EXPECT_EQ(detail.keyboard(), nullptr);
    EXPECT_EQ(shown("layoutDescription"), nullptr);
}

TEST_F(LayoutDetailTest, TheFaceStaysWithTheLayoutAndStartsAgainWithAnother) {
    browser_.store("Work");
    auto& detail = make(custom("Work"));
    const auto* shift = detail.keyboard()->findChild<KeyButtonView*>("layoutShiftKey");
    // The click goes to the faces view at the key's position and not to the key. A widget's
    // geometry is in its parent's coordinates, so this relies on the key being a direct child of
    // that view.
    QTest::mouseClick(&detail.keyboard()->faces(), Qt::LeftButton, {}, shift->geometry().center());
    EXPECT_EQ(detail.face(), ShownFace::shift);

    // The same layout changed on disk: drawn again, the face kept.
    browser_.layouts.rename(browser_.entryNamed("Work"), "Work");
    detail.showing(custom("Work"));
    EXPECT_EQ(detail.face(), ShownFace::shift);
    EXPECT_EQ(detail.keyboard()->faces().state().shiftState, ShiftState::shifted);

    // The detail's face and the keyboard's shift state are separate values, so both must go back.
    // Resetting only one would leave the picture at odds with the face the detail reports.
    detail.showing(ShownLayout::ofTemplate(Layout::imperial));
    EXPECT_EQ(detail.face(), ShownFace::tap);
    EXPECT_EQ(detail.keyboard()->faces().state().shiftState, ShiftState::base);
    EXPECT_EQ(shown<QLabel>("layoutTitle")->text(), "Velk Imperial");
}

// Runs once for a template and once for a custom layout, and makes changes that concern neither.
// Recreating the toolbar would lose a delete question the user has open.
TEST_F(LayoutDetailTest, ChangesElsewhereInTheLibraryLeaveTheToolbarAndPictureAsTheyAre) {
    browser_.store("Work");
    for (const auto& shown : {ShownLayout::ofTemplate(Layout::igc), custom("Work")}) {
        SCOPED_TRACE(shown.name());
        detail_ = std::make_unique<LayoutDetail>(shown, browser_.layouts, browser_.navigation, std::nullopt,
                                                 LayoutEditing{[](Layout) {}, [](const CustomLayoutLibrary::Entry&) {}},
                                                 true);
        detail_->resize(640, 700);
        detail_->show();
        QCoreApplication::processEvents();
        // Guarded, so that a view deleted and made again at the same address is told apart.
        const QPointer<LayoutToolbar> toolbar = detail_->toolbar();
        ASSERT_NE(toolbar, nullptr);
        const QPointer<KeyboardFacesView> keyboard = &detail_->keyboard()->faces();
        auto* remove = toolbar->findChild<QAbstractButton*>("customLayoutDelete");
        // The template has no delete button, so only the custom layout carries an open question
        // through the changes. Whether the button was found serves as the expected answer further
        // down.
        if (remove != nullptr) {
            QTest::mouseClick(remove, Qt::LeftButton);
            ASSERT_TRUE(toolbar->isConfirmingDelete());
        }

        // One layout is stored and another's place in the menu changes, then showing receives a
        // newly fetched copy of the same layout. An equal layout must not cause a rebuild.
        browser_.store("Home " + shown.name());
        browser_.layouts.showInMenu(LayoutChoice::template_(Layout::velkDUVO), false);
        detail_->showing(*browser_.layouts.shown(shown.id()));
        QCoreApplication::processEvents();
        ASSERT_FALSE(toolbar.isNull()) << "made again, it would have dropped its open question";
        EXPECT_EQ(remove != nullptr, toolbar->isConfirmingDelete());
        EXPECT_FALSE(keyboard.isNull());
    }
}

// The window decides, not the pane: 640 x 700 is taller than wide, yet the 390 x 844 phone is
// drawn as 844 x 390 because the window is 1000 x 700. At 1000 x 1200 it stands upright again.
TEST_F(LayoutDetailTest, ADeviceInAWideFlatWindowIsDrawnTurned) {
    const DepictedDisplay phone{{390, 844}, false};
    auto& detail = make(ShownLayout::ofTemplate(Layout::velkQWERTY), {640, 700}, phone);
    EXPECT_EQ(detail.arrangement().display, (DepictedDisplay{{844, 390}, false}));
    EXPECT_EQ(detail.arrangement().margin, 24);
    const auto turned = detail.keyboard()->faces().faces().naturalSize();
    // Only the navigation's size changes here. The detail is neither resized nor given a layout,
    // so it has to follow the window by itself.
    browser_.setSize(1000, 1200);
    QCoreApplication::processEvents();
    EXPECT_EQ(detail.arrangement().display, phone);
    EXPECT_NE(detail.keyboard()->faces().faces().naturalSize(), turned);
}

}  // namespace
}  // namespace velk
