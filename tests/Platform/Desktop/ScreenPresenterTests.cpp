/*
 * Checks how a panel is framed, centred, shown and hidden on a desktop of two offscreen screens.
 * The tests place a real widget, call the presenter and read the widget's geometry or visibility
 * back. Animated changes move on only while Qt events are processed, so that test runs the event
 * loop itself.
 */
#include "Platform/Desktop/ScreenPresenter.hpp"
#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <string>
#include <vector>

namespace velk {
namespace {

using testing::offscreenScreens;

class ScreenPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests index the second screen, so a fatal failure here keeps their bodies from
        // running without it.
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the offscreen platform took no screen configuration";
    }
    // Made first: the panel needs the application, and each test may run in a process of its own.
    QApplication& application = testing::offscreenApplication();
    const ScreenPresenter presenter;
    QWidget panel;
};

TEST_F(ScreenPresenterTest, VisibleFrameIsThatOfTheScreenHoldingMostOfThePanel) {
    struct Case {
        std::string name;
        QRect frame;
        QRect expected;
    };
    // The screens meet at x = 1000: a panel from 950 to 1150 has 50 columns on the first and 150
    // on the second, while one from 900 to 1100 is a tie, which the first wins.
    const std::vector<Case> cases = {
        {"on the first", {100, 100, 200, 100}, QGuiApplication::screens()[0]->availableGeometry()},
        {"mostly on the second", {950, 100, 200, 100}, QGuiApplication::screens()[1]->availableGeometry()},
        {"half on each: the first", {900, 100, 200, 100}, QGuiApplication::screens()[0]->availableGeometry()},
        {"on neither: the first", {5000, 5000, 200, 100}, QGuiApplication::screens()[0]->availableGeometry()},
    };
    // Ties Qt's screen order to the configured one, so that index 1 means the same screen in both.
    ASSERT_EQ(QGuiApplication::screens()[1]->geometry(), offscreenScreens[1]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel.setGeometry(c.frame);
        EXPECT_EQ(presenter.visibleFrame(panel), c.expected);
    }
}

TEST_F(ScreenPresenterTest, SetsTheFrameAtOnceOrOverAQuarterSecond) {
    panel.setGeometry(100, 100, 200, 100);
    panel.show();
    presenter.setFrame({300, 200, 250, 150}, panel, false);
    EXPECT_EQ(panel.frameGeometry(), QRect(300, 200, 250, 150));

    presenter.setFrame({1100, 300, 300, 200}, panel, true);
    EXPECT_EQ(panel.frameGeometry(), QRect(300, 200, 250, 150)) << "an animated frame starts where the panel is";
    QElapsedTimer clock;
    clock.start();
    // The time limit makes an animation that never arrives fail the check below instead of hanging
    // the test.
    while (panel.frameGeometry() != QRect(1100, 300, 300, 200) && clock.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(panel.frameGeometry(), QRect(1100, 300, 300, 200));
    // The clock starts just after the animation does, so it may read slightly less than the full
    // quarter second.
    EXPECT_GE(clock.elapsed(), 200);
}

TEST_F(ScreenPresenterTest, CentresOnTheScreenHoldingMostOfThePanelAndShowsAndHides) {
    panel.setGeometry(1500, 10, 200, 100);
    presenter.center(panel);
    EXPECT_EQ(panel.frameGeometry().center(), offscreenScreens[1].center());

    presenter.orderFrontRegardless(panel);
    EXPECT_TRUE(panel.isVisible());
    presenter.orderOut(panel);
    EXPECT_FALSE(panel.isVisible());
}

}  // namespace
}  // namespace velk
