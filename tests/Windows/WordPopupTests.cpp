/*
 * Checks where a small popup lands beside its anchor, when it opens, closes or refuses, and that
 * it leaves the keyboard focus alone. Placement is tested as plain arithmetic. The fixture's tests
 * show real widgets on an offscreen Qt platform, with a fake mouse watch that logs when watching
 * starts and stops and lets a test fire the press itself. The last test uses the real watch and a
 * second X11 client, in a child process. A Qt application has to exist before a popup is built,
 * and the fake watch has to outlive the popup that holds it.
 */
#include "Windows/WordPopup.hpp"

#include "Platform/Desktop/ScreenPresenter.hpp"
#include "Windows/SpellingChoices.hpp"
#include "Windows/TakeBackButton.hpp"
#include "support/OffscreenApplication.hpp"
#include "support/OtherClient.hpp"
#include "support/ProcessEventsUntil.hpp"
#include "support/VirtualDisplay.hpp"

#include <gtest/gtest.h>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

using Alignment = WordPopup::Alignment;
using testing::offscreenScreens;

// Hands out handlers as a mouse watch would, and counts its starts and stops.
struct FakeMouseWatch {
    std::vector<std::string> log;
    // Kept after a stop too, so a test can deliver a press late.
    std::function<void()> handler;

    // The returned functions hold this object's address, so it must stay in place until the popup
    // is gone: a popup destroyed while shown still writes a stop to the log.
    MouseWatch watch() {
        return [this](std::function<void()> onPress) {
            log.push_back("start");
            handler = std::move(onPress);
            return [this] { log.push_back("stop"); };
        };
    }
};

// A presenter that knows no screen.
struct ScreenlessPresenter final : PanelPresenter {
    // Even a well-formed anchor then has nowhere to go, and show must fail.
    std::optional<QRect> visibleFrame(const QWidget& /*panel*/) const override { return std::nullopt; }
    void setFrame(const QRect& frame, QWidget& panel, bool /*animate*/) const override { panel.setGeometry(frame); }
    void center(QWidget& /*panel*/) const override {}
    void orderFrontRegardless(QWidget& panel) const override { panel.show(); }
    void orderOut(QWidget& panel) const override { panel.hide(); }
    void makeKey(QWidget& /*panel*/) const override {}
};

// Fills in just the word; the optional parts stay empty and the flags false.
AutocompleteSuggestion spelling(const std::string& word) {
    return {word, std::nullopt, false, std::nullopt, false, false};
}

std::unique_ptr<QWidget> takeBack(std::function<void()> action = {}) {
    return std::make_unique<TakeBackButton>("𐑞𐑩", std::move(action));
}

// Trailing lines up the right edges, then shifts 12 left when under and 4 right when over: 250 -
// 100 = 150 becomes 138 or 154. Clamping comes after the shift: at x 960, 960 + 40 - 100 + 4 = 904
// is pulled back to 900.
TEST(WordPopupPlacement, GoesUnderTheAnchorOrOverItAndStaysInsideTheVisibleFrame) {
    const QRect screen(0, 0, 1000, 800);
    struct Case {
        std::string name;
        QRect anchor;
        Alignment alignment;
        // The frame need not start at 0, 0: the one at 1000, 30 ends at 2200 across, so x is at
        // most 2200 - 100 = 2100.
        QRect visible;
        QPoint expected;
        // Cases that leave it out get this size. At 1200 wide in a frame of 1000 both edges cannot
        // fit, and the left one wins: x is 0, not -200.
        QSize size = QSize(100, 30);
    };
    // Under an anchor at y 300, the popup starts at 300 + 20 + 3 = 323. From 747 it ends at 770 +
    // 30 = 800, exactly the frame's bottom, which still fits. From 760 it would end at 813, so it
    // goes over: 760 - 3 - 30 = 727.
    const std::vector<Case> cases = {
        {"under, 3 points down", {200, 300, 50, 20}, Alignment::leading, screen, {200, 323}},
        {"just fits under", {200, 747, 50, 20}, Alignment::leading, screen, {200, 770}},
        {"near the bottom: over, 3 points up", {200, 760, 50, 20}, Alignment::leading, screen, {200, 727}},
        {"trailing under: shifted left", {200, 300, 50, 20}, Alignment::trailing, screen, {138, 323}},
        {"trailing over: shifted right", {200, 760, 50, 20}, Alignment::trailing, screen, {154, 727}},
        {"at the right edge", {950, 300, 40, 20}, Alignment::leading, screen, {900, 323}},
        {"trailing over at the right edge", {960, 760, 40, 20}, Alignment::trailing, screen, {900, 727}},
        {"trailing at the left edge", {10, 300, 20, 20}, Alignment::trailing, screen, {0, 323}},
        {"on a screen to the right, under its top panel",
         {2150, 860, 40, 20},
         Alignment::leading,
         {1000, 30, 1200, 870},
         {2100, 827}},
        {"wider than the frame keeps its left edge",
         {500, 300, 40, 20},
         Alignment::leading,
         screen,
         {0, 323},
         {1200, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WordPopup::placement(c.anchor, c.size, c.visible, c.alignment), QRect(c.expected, c.size));
    }
}

// Member order matters: the application comes first because widgets need it, and the mouse
// precedes the popup, which takes its watch and is destroyed before it.
class WordPopupTest : public ::testing::Test {
protected:
    QApplication& application = testing::offscreenApplication();
    const ScreenPresenter presenter{};
    FakeMouseWatch mouse;
    WordPopup popup{presenter, mouse.watch()};
};

// Qt calls a rectangle of no width empty, yet a caret like that must still be placed, so only its
// height can be required.
TEST_F(WordPopupTest, ShowsByTheAnchorOnTheScreenThatHoldsIt) {
    struct Case {
        std::string name;
        QRect anchor;
        Alignment alignment;
    };
    const std::vector<Case> cases = {
        {"first screen, under", {200, 300, 50, 20}, Alignment::leading},
        {"second screen, near its bottom", {1500, 880, 50, 20}, Alignment::trailing},
        // GTK reports its caret so.
        {"a caret of no width", {200, 300, 0, 20}, Alignment::leading},
        {"a caret of no width at a screen's left edge", {1000, 300, 0, 20}, Alignment::trailing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> content = takeBack();
        // Read before the move below, which leaves content null.
        const QSize size = content->sizeHint();
        ASSERT_TRUE(popup.show(std::move(content), c.anchor, c.alignment));
        // An anchor exactly on the second screen's left edge belongs to the second screen.
        const QRect screen = c.anchor.x() < offscreenScreens[1].x() ? offscreenScreens[0] : offscreenScreens[1];
        EXPECT_EQ(popup.panel().geometry(), WordPopup::placement(c.anchor, size, screen, c.alignment));
        EXPECT_TRUE(popup.panel().isVisible());
        EXPECT_TRUE(popup.isShown());
    }
    EXPECT_LT(popup.panel().geometry().bottom(), 880) << "over the anchor near the bottom";
}

TEST_F(WordPopupTest, RefusesAnAnchorItCannotPlace) {
    ScreenlessPresenter screenless;
    FakeMouseWatch otherMouse;
    WordPopup withoutScreens(screenless, otherMouse.watch());
    struct Case {
        std::string name;
        // A reference, so one table can drive both the fixture's popup and the one without
        // screens.
        WordPopup& popup;
        QRect anchor;
    };
    const std::vector<Case> cases = {
        {"an anchor without height", popup, {200, 300, 50, 0}},
        {"an anchor of negative width", popup, {200, 300, -1, 20}},
        {"no screen", withoutScreens, {200, 300, 50, 20}},
        {"off every screen's visible frame", popup, {-500, -500, 50, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.popup.show(takeBack(), c.anchor, Alignment::leading));
        EXPECT_FALSE(c.popup.isShown());
        EXPECT_FALSE(c.popup.panel().isVisible());
    }
    // A refusal comes before the watch starts, so there is no stop to log either.
    EXPECT_TRUE(mouse.log.empty()) << "nothing watched";
    EXPECT_TRUE(otherMouse.log.empty());

    ASSERT_TRUE(popup.show(takeBack(), {200, 300, 50, 20}, Alignment::leading));
    // The old popup closes although the new anchor is no good, which is where the log's stop comes
    // from.
    EXPECT_FALSE(popup.show(takeBack(), {200, 300, 50, 0}, Alignment::leading));
    EXPECT_FALSE(popup.panel().isVisible()) << "a refused popup still closes the one shown";
    EXPECT_EQ(mouse.log, (std::vector<std::string>{"start", "stop"}));
}

TEST_F(WordPopupTest, ASecondPopupFirstClosesTheOneOnScreen) {
    ASSERT_TRUE(popup.show(takeBack(), {200, 300, 50, 20}, Alignment::leading));
    // A QPointer turns null when its object is destroyed, so it can be tested afterwards.
    const QPointer<QWidget> first = popup.panel().findChild<QWidget*>("takeBackButton");
    ASSERT_TRUE(popup.show(std::make_unique<SpellingChoices>(std::vector<AutocompleteSuggestion>{spelling("𐑯")},
                                                             SpellingChoices::Choose{}),
                           {200, 300, 50, 20}, Alignment::leading));
    // The old watch stops before the new one starts, so two never run at once.
    EXPECT_EQ(mouse.log, (std::vector<std::string>{"start", "stop", "start"}));
    // Carries out pending deleteLater calls, since no event loop is running here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the first content is gone";
    EXPECT_NE(popup.panel().findChild<QWidget*>("spellingChoices"), nullptr);
}

TEST_F(WordPopupTest, AMousePressElsewhereClosesItOnce) {
    ASSERT_TRUE(popup.show(takeBack(), {200, 300, 50, 20}, Alignment::leading));
    // Stands in for a press in another application.
    mouse.handler();
    EXPECT_FALSE(popup.isShown());
    EXPECT_FALSE(popup.panel().isVisible());
    popup.close();  // not shown: left alone
    EXPECT_EQ(mouse.log, (std::vector<std::string>{"start", "stop"}));
}

TEST(WordPopup, AHandlerThatOutlivesThePopupFindsItGone) {
    // This test has no fixture to create the application for it.
    testing::offscreenApplication();
    const ScreenPresenter presenter;
    FakeMouseWatch mouse;
    {
        WordPopup popup(presenter, mouse.watch());
        ASSERT_TRUE(popup.show(takeBack(), {200, 300, 50, 20}, Alignment::leading));
    }
    EXPECT_EQ(mouse.log, (std::vector<std::string>{"start", "stop"})) << "going, it stops watching";
    // The fake still holds the handler after the stop, so this press arrives when the popup is
    // already destroyed. The handler must return without touching it.
    mouse.handler();
}

// The offscreen platform activates every window it shows, so which window keeps the focus is seen on X11
// (below); here, what tells the window system not to give it.
TEST_F(WordPopupTest, AsksNeverToTakeTheFocus) {
    ASSERT_TRUE(popup.show(takeBack(), {200, 300, 50, 20}, Alignment::leading));
    // Lets the events of showing arrive first; a focus change among them would otherwise be
    // missed.
    QCoreApplication::processEvents();

    const Qt::WindowFlags flags = popup.panel().windowFlags();
    for (const Qt::WindowType flag : {Qt::Tool, Qt::FramelessWindowHint, Qt::WindowDoesNotAcceptFocus}) {
        // Qt::Tool is made of several bits, and testFlag asks for all of them.
        EXPECT_TRUE(flags.testFlag(flag)) << flag;
    }
    // Qt normally shows tooltips in active windows only, so a window that never activates needs
    // the last attribute.
    for (const Qt::WidgetAttribute attribute :
         {Qt::WA_ShowWithoutActivating, Qt::WA_X11DoNotAcceptFocus, Qt::WA_AlwaysShowToolTips}) {
        EXPECT_TRUE(popup.panel().testAttribute(attribute)) << attribute;
    }
    EXPECT_EQ(QApplication::focusWidget(), nullptr) << "nothing in it takes the keyboard";
}

// The clicked button belongs to the content being replaced. It has to survive until its click
// handler has returned, so its deletion must be deferred.
TEST_F(WordPopupTest, AChoiceMayShowTheNextPopupFromItsOwnClick) {
    std::vector<std::string> chosen;
    auto choices = std::make_unique<SpellingChoices>(
        std::vector<AutocompleteSuggestion>{spelling("𐑞𐑩"), spelling("𐑞𐑱")}, [&](const AutocompleteSuggestion& picked) {
            chosen.push_back(picked.text());
            EXPECT_TRUE(popup.show(takeBack(), {200, 300, 50, 20}, Alignment::leading));
        });
    // Taken while choices still owns the content; the next line gives it away.
    const QPointer<QAbstractButton> second = choices->buttons()[1];
    ASSERT_TRUE(popup.show(std::move(choices), {200, 300, 50, 20}, Alignment::leading));
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(chosen, std::vector<std::string>{"𐑞𐑱"});
    // The click is over by now, so the old button may really go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    EXPECT_NE(popup.panel().findChild<QWidget*>("takeBackButton"), nullptr);
}

// The popup as the user meets it on X11: shown over another application's focused window, clicked, and
// closed by a click in that application. Returns what went wrong, if anything.
const char* popupOnX11() {
    testing::VirtualDisplay display;
    testing::OtherClient client(display.name());
    client.focus();
    // Qt reads the platform and the display when the application is constructed, so both must be
    // set before that.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DISPLAY", display.name().c_str(), 1);
    // QApplication keeps a reference to argc and uses argv for its whole life, so these stay in
    // this scope.
    int argc = 1;
    char name[] = "tests";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    const ScreenPresenter presenter;
    WordPopup popup(presenter, [](std::function<void()> handler) { return watchMouseInOtherApps(std::move(handler)); });
    int takenBack = 0;
    if (!popup.show(takeBack([&] { ++takenBack; }), {600, 300, 50, 20}, Alignment::leading)) return "not shown";
    if (!QTest::qWaitForWindowExposed(&popup.panel())) return "never on screen";
    // Focus that stays put sends nothing to wait for, so the pause gives an unwanted change time
    // to show.
    QTest::qWait(200);
    if (client.focusedWindow() != client.window()) return "showing took the focus";

    client.type(38);
    QTest::qWait(200);
    if (!popup.isShown()) return "typing closed it";

    // A top-level window's geometry is in screen coordinates, which the client's click takes too.
    const QPoint onButton = popup.panel().geometry().center();
    client.click(testing::OtherClient::leftButton, onButton.x(), onButton.y());
    if (!testing::processEventsUntil([&] { return takenBack == 1; })) return "a click on it missed its button";
    if (!popup.isShown()) return "a click on it closed it";
    if (client.focusedWindow() != client.window()) return "a click on it took the focus";

    // Well away from the popup, which sits near its anchor at 600, 300.
    client.click(testing::OtherClient::leftButton, 100, 100);
    if (!testing::processEventsUntil([&] { return !popup.isShown(); })) return "a click elsewhere left it open";
    return nullptr;
}

// In a process of its own, since a program makes one Qt application and the other tests' runs offscreen.
TEST(WordPopupOnX11, KeepsTheClientFocusedAndClosesOnAClickInItButNotOnTyping) {
    // This style starts the test program afresh for the child, so it does not inherit an offscreen
    // application made by an earlier test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The reason goes to the child's stderr, which gtest prints if the exit code is not 0. _Exit
    // ends the child at once, without running static destructors.
    EXPECT_EXIT(
        {
            const char* failure = popupOnX11();
            if (failure != nullptr) std::fprintf(stderr, "%s\n", failure);
            std::_Exit(failure == nullptr ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velk
