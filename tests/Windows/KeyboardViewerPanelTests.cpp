/*
 * Drives the on-screen keyboard viewer with its real panel on offscreen screens and checks its
 * size, lit keys, shift state, remembered frame, clicks, callouts and paint time. ShownViewer
 * builds the viewer, whose factory callback makes the panel. Tests then act on it through
 * keyPressed, the held modifier flags, or mouse events sent to the panel's mouse view. The model
 * changes first and the widgets follow in later turns of the event loop, so tests settle before
 * they read widgets. Polling and long presses depend on time, which tests move by advancing the
 * fixture's queue instead of waiting.
 */
#include "Windows/KeyboardViewerPanel.hpp"

#include "KeyboardViews/KeyButtonView.hpp"
#include "KeyboardViews/KeyboardFacesView.hpp"
#include "Platform/Desktop/ModifierFlags.hpp"
#include "Platform/Desktop/ScreenPresenter.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Windows/KeyMouseView.hpp"
#include "Windows/KeyboardViewerFrame.hpp"
#include "Windows/KeyboardViewerView.hpp"
#include "Windows/ViewedKeyboard.hpp"
#include "Windows/ViewerFixture.hpp"
#include "support/GeneratedData.hpp"
#include "support/OffscreenApplication.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::ViewerFixture;

// Mac virtual key code of the key left of S.
constexpr std::uint16_t keyA = 0;

// The viewer with its real panel on the offscreen screens.
struct ShownViewer {
    explicit ShownViewer(UserSettings::KeyboardLayout layout = UserSettings::KeyboardLayout::igc) : fixture(layout) {
        // Set before the viewer exists, so that it finds itself switched on when it first follows
        // the input source and asks for its panel.
        fixture.defaults.set("keyboardViewerShown", true);
        // The callbacks capture this, so a ShownViewer has to stay where it was built.
        viewer.emplace(
            fixture.model, fixture.suggestions, fixture.defaults,
            [this](OnScreenKeyboardViewer& shown) {
                // The viewer owns the panel. The raw pointer is a view of it for the tests, good
                // for as long as the viewer keeps that panel, and null if the factory was not
                // called.
                auto made = std::make_unique<KeyboardViewerPanel>(shown, fixture.defaults, presenter);
                panel = made.get();
                return made;
            },
            [] { return true; }, Timer::scheduled, [this] { return held; });
        viewer->followSelectedInputSource();
        settle();
    }

    void settle() const {
        // Handling one event can post another, so a single turn may leave work queued. Three turns
        // let such follow-ups run as well.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // Finds the drawn key by its model identifier. The result is null when the shown layer has no
    // such key, so callers assert before they use it.
    [[nodiscard]] const KeyButtonView* cap(const std::string& identifier) const {
        for (const KeyButtonView* key : panel->view().keyboard().findChildren<KeyButtonView*>()) {
            if (key->button().key.identifier() == identifier) return key;
        }
        return nullptr;
    }

    // Members are destroyed in reverse order. The viewer and its panel use the fixture, the
    // presenter and the held flags, so the viewer has to stay last in this list.
    ViewerFixture fixture;
    ScreenPresenter presenter;
    // The viewer reads this through a callback. A new value therefore has no effect until the next
    // modifier poll, which a test brings on by advancing the queue.
    ModifierFlags held = 0;
    KeyboardViewerPanel* panel = nullptr;
    std::optional<OnScreenKeyboardViewer> viewer;
};

class KeyboardViewerPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        VELK_REQUIRE_GENERATED_DATA(Bundle::main().url("igc-mapping", "json"), "the built-in layouts");
        testing::offscreenApplication();
        // This setting is static and would carry over from another test, so it is put back before
        // each one.
        UserSettings::setCapsLockSwitchesToABC(false);
        // Saving a pixmap does not create missing folders; it just returns false. An existing
        // folder is no error here.
        std::filesystem::create_directories("rendered");
    }
};

QPalette darkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(30, 30, 30));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(40, 40, 40));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(50, 50, 50));
    palette.setColor(QPalette::ButtonText, Qt::white);
    return palette;
}

TEST_F(KeyboardViewerPanelTest, EachBuiltInLayoutShowsTheTypedKeyLitAndFollowsShift) {
    // The application palette is shared by the whole process. It is copied before the first change
    // and put back after the loops, so later tests draw with the original colours.
    const QPalette light = QApplication::palette();
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? darkPalette() : light);
        for (const UserSettings::KeyboardLayout layout : UserSettings::allKeyboardLayouts) {
            const std::string name = std::string(rawValue(layout)) + (dark ? "-dark" : "");
            ShownViewer shown(layout);
            ASSERT_NE(shown.panel, nullptr);
            EXPECT_TRUE(shown.panel->isVisible());
            EXPECT_EQ(shown.panel->windowTitle(), "Velk Keys");
            EXPECT_EQ(shown.panel->width(), 640) << name;

            shown.viewer->keyPressed(keyA, false, Keystroke{.isConsumed = true, .typed = "x"});
            shown.settle();
            // Which key sits at this code depends on the layout, so the expected one is looked up
            // in the key map and then matched to its drawn view by identifier.
            const std::optional<KeyModel> key = shown.fixture.typing.keyMap().key(keyA, false);
            ASSERT_TRUE(key);
            const KeyButtonView* lit = shown.cap(key->identifier());
            ASSERT_NE(lit, nullptr) << name;
            EXPECT_TRUE(lit->button().isPressed) << name;
            shown.panel->grab().save(QString::fromStdString("rendered/viewer-" + name + "-lit.png"));

            shown.held = Modifier::shift;
            // The extra hundredth takes the clock just past the interval, so the poll that reads
            // the held shift falls due.
            shown.fixture.queue.advance(OnScreenKeyboardViewer::modifierPollInterval + 0.01);
            shown.settle();
            EXPECT_EQ(shown.panel->view().keyboard().state().shiftState, ShiftState::shifted) << name;
            EXPECT_TRUE(shown.fixture.state->pressedKeyIdentifiers().empty()) << "the lit key goes out";
            shown.panel->grab().save(QString::fromStdString("rendered/viewer-" + name + "-shift.png"));
        }
    }
    QApplication::setPalette(light);
}

TEST_F(KeyboardViewerPanelTest, AUserResizeKeepsTheProportionsAndTheFrameIsRememberedAcrossPanels) {
    std::optional<Rect> saved;
    {
        ShownViewer shown;
        const ViewedKeyboard keyboard(shown.fixture.state->currentLayer());
        // One width above the default of 640 and one below it. The asked height of 100 does not
        // fit the proportions and has to give way to the height that follows from the width.
        for (const int asked : {900, 200}) {
            shown.panel->resize(asked, 100);
            shown.settle();
            const Size expected = KeyboardViewerFrame::resized(keyboard, asked);
            EXPECT_EQ(shown.panel->width(), static_cast<int>(expected.width)) << asked;
            // The width is cut to a whole pixel while the height is rounded: an expected height of
            // 212.6 has to show as 213.
            EXPECT_EQ(shown.panel->height(), static_cast<int>(std::lround(expected.height))) << asked;
        }
        shown.panel->move(130, 170);
        shown.settle();
        saved = KeyboardViewerFrame::saved(shown.fixture.defaults);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->width, shown.panel->width());
        EXPECT_EQ(saved->x, shown.panel->geometry().x());
        EXPECT_EQ(saved->y, shown.panel->geometry().y());

        shown.panel->close();
        EXPECT_FALSE(shown.panel->isVisible());
        EXPECT_FALSE(shown.fixture.defaults.boolForKey("keyboardViewerShown")) << "closing turns the viewer off";
        EXPECT_FALSE(shown.fixture.suggestions.areShown());
    }
    ShownViewer again;
    again.fixture.defaults.set("keyboardViewerShown", true);
    // The panel that ShownViewer made already exists and has read its frame, so a second panel is
    // built by hand after the save.
    KeyboardViewerFrame::save(again.fixture.defaults, *saved);
    KeyboardViewerPanel restored(*again.viewer, again.fixture.defaults, again.presenter);
    // In Qt, geometry() leaves out the window frame and pos() includes it. Comparing with
    // geometry() catches a panel that would shift by the title bar's height on each restore.
    EXPECT_EQ(restored.geometry().topLeft(), QPoint(static_cast<int>(saved->x), static_cast<int>(saved->y)))
        << "the content's place, not the title bar's";
    EXPECT_EQ(restored.width(), static_cast<int>(saved->width));

    // Both faults at once: a place beyond both offscreen screens and a width of 100.
    KeyboardViewerFrame::save(again.fixture.defaults, {5000, 5000, 100, 60});
    KeyboardViewerPanel narrow(*again.viewer, again.fixture.defaults, again.presenter);
    EXPECT_EQ(narrow.width(), 640) << "a frame saved too narrow starts at the default width";
    EXPECT_TRUE(testing::offscreenScreens[0].contains(narrow.frameGeometry()) ||
                testing::offscreenScreens[1].contains(narrow.frameGeometry()))
        << "and moves onto a screen";
}

TEST_F(KeyboardViewerPanelTest, AClickOnTheDrawnKeyTypesItIntoTheClient) {
    ShownViewer shown;
    shown.fixture.press(KeyModel({.identifier = "physical", .primaryLabel = " ", .output = " "}));
    const std::optional<KeyModel> key = shown.fixture.typing.keyMap().key(keyA, false);
    ASSERT_TRUE(key);
    const KeyButtonView* cap = shown.cap(key->identifier());
    ASSERT_NE(cap, nullptr);
    QWidget& mouse = shown.panel->view().mouse();
    // The click goes to the mouse view, not to the cap, so the cap's centre is converted through
    // global coordinates into that widget's own.
    const QPoint centre = mouse.mapFromGlobal(cap->mapToGlobal(cap->rect().center()));
    // Read after the physical press, so whatever that press typed does not count towards the
    // result of the click.
    const std::string before = shown.fixture.client.document();
    QTest::mouseClick(&mouse, Qt::LeftButton, {}, centre);
    EXPECT_EQ(shown.fixture.client.document(), before + key->output());
}

TEST_F(KeyboardViewerPanelTest, ALongPressCalloutOnTheTopRowStaysInsideThePanel) {
    ShownViewer shown;
    shown.fixture.press(KeyModel({.identifier = "physical", .primaryLabel = " ", .output = " "}));
    const ViewedKeyboard keyboard(shown.fixture.state->currentLayer());
    const KeyboardGrid grid = keyboard.grid();
    std::optional<KeyboardGrid::Cell> top;
    for (const KeyboardGrid::Cell& cell : grid.cells()) {
        const auto alternates = cell.key.alternatives(shown.fixture.state->shiftState());
        // A top row cell starts at or above zero. It also needs alternates in the current shift
        // state, as a long press has nothing to offer otherwise.
        if (cell.frame.minY() <= 0 && alternates && !alternates->empty()) {
            top = cell;
            break;
        }
    }
    if (!top) GTEST_SKIP() << "no key of the top row has alternates";
    const double width = shown.panel->view().width();
    const double k = keyboard.scale(width);
    const double s = keyboard.margin();
    QWidget& mouse = shown.panel->view().mouse();
    // Cell frames are in unscaled units measured from inside the margin. Adding s and multiplying
    // by k gives pixels: with s = 4 and k = 2, a midX of 20 lands at 48.
    QTest::mousePress(
        &mouse, Qt::LeftButton, {},
        QPoint(static_cast<int>((top->frame.midX() + s) * k), static_cast<int>((top->frame.midY() + s) * k)));
    // The button is still down while the delay passes, which makes it a long press. It is released
    // after the checks, since they need the open callout.
    shown.fixture.queue.advance(HeldKey::longPressDelay + 0.05);
    shown.settle();
    const std::optional<PopupInfo> popup = shown.fixture.state->activePopup();
    ASSERT_TRUE(popup);
    const double drop = keyboard.calloutDrop(popup->geometry.originY, KeyboardViewerFrame::stripHeight, width);
    // The strip's height is in pixels and the rest is scaled. With a strip of 30, s = 4, originY =
    // -40, drop = 21 and k = 2, the top is 30 - 30 = 0, which just fits. The small negative bound
    // allows for floating-point rounding.
    EXPECT_GE(KeyboardViewerFrame::stripHeight + (s + popup->geometry.originY + drop) * k, -1e-9)
        << "the callout's top is inside the panel";
    shown.panel->grab().save("rendered/viewer-igc-callout.png");
    QTest::mouseRelease(&mouse, Qt::LeftButton);
}

// A key press until its key is painted lit: the model follows the press, the view redraws on the next turn of
// the event loop and paints.
TEST_F(KeyboardViewerPanelTest, AKeyPressIsPaintedLitWellWithinAFrame) {
    ShownViewer shown;
    std::vector<double> milliseconds;
    for (int i = 0; i < 40; ++i) {
        // Runs before the clock starts, so the poll and the redraw left from the previous round
        // are not measured.
        shown.fixture.queue.advance(OnScreenKeyboardViewer::modifierPollInterval + 0.01);
        shown.settle();
        const auto start = std::chrono::steady_clock::now();
        // Codes 0 and 1 take turns, so consecutive presses light different keys and there is
        // something new to paint.
        shown.viewer->keyPressed(i % 2 == 0 ? keyA : 1, false, Keystroke{.isConsumed = true, .typed = "x"});
        QCoreApplication::processEvents();
        // repaint() paints before it returns, so the time taken includes the painting itself.
        shown.panel->repaint();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    // With 40 samples this is index 20, the upper of the two middle values. A few slow turns on a
    // busy machine do not move it, unlike the worst case, which is printed but not tested.
    const double median = milliseconds[milliseconds.size() / 2];
    RecordProperty("medianMilliseconds", std::to_string(median));
    std::printf("key press to lit key painted: median %.2f ms, worst %.2f ms\n", median, milliseconds.back());
#ifndef __SANITIZE_ADDRESS__
    // The sanitizers' debug build paints several times slower; the frame holds for the build users run.
    EXPECT_LT(median, 16);
#endif
}

}  // namespace
}  // namespace velk
