/*
 * Checks that mouse presses are noticed anywhere on an X11 display, first by the raw reader and
 * then by the watch built for Qt programs. A second client makes the clicks and keystrokes on a
 * virtual display, while Qt itself runs offscreen. Reports reach the watch's handler only while Qt
 * events are processed, so the tests act, process events and then count.
 */
#include "Platform/Desktop/MouseWatch.hpp"
#include "Platform/Desktop/RawButtonPresses.hpp"
#include "support/OffscreenApplication.hpp"
#include "support/OtherClient.hpp"
#include "support/ProcessEventsUntil.hpp"
#include "support/VirtualDisplay.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk {
namespace {

using testing::OtherClient;
using testing::processEventsUntil;

// The X11 key code of "a" on the server's default map.
constexpr std::uint8_t keyA = 38;

// The display comes first because the client connects to it by name, and members are destroyed in
// reverse order, so the client goes before its display.
class MouseOnX11 : public ::testing::Test {
protected:
    testing::VirtualDisplay display;
    OtherClient other{display.name()};
};

TEST_F(MouseOnX11, RawPressesAreReadWithThePointerWhereverTheyHappenAndKeysAreNot) {
    const auto presses = RawButtonPresses::connect(display.name().c_str());
    ASSERT_NE(presses, nullptr);
    // Waits up to a second for input on the connection; false means that nothing came.
    const auto readable = [&] {
        pollfd descriptor{presses->fileDescriptor(), POLLIN, 0};
        return poll(&descriptor, 1, 1000) == 1;
    };
    // Typed before the click, so a key wrongly taken for a press would show up as an extra entry
    // in what is read.
    other.type(keyA);
    other.click(OtherClient::leftButton, 123, 45);
    ASSERT_TRUE(readable());
    std::vector<std::optional<QPoint>> read = presses->take();
    // The fake input may come in more than one read.
    while (read.empty() && readable()) read = presses->take();
    EXPECT_EQ(read, (std::vector<std::optional<QPoint>>{QPoint(123, 45)})) << "the key is not a press";

    // Read one at a time: the pointer is asked for as the press is read.
    for (const auto& [button, at] :
         {std::pair{OtherClient::wheelDown, QPoint(300, 200)}, std::pair{OtherClient::rightButton, QPoint(10, 20)}}) {
        // X reports a turn of the wheel as a button press, so a scroll is read just like a click.
        other.click(button, at.x(), at.y());
        std::vector<std::optional<QPoint>> taken;
        while (taken.empty() && readable()) taken = presses->take();
        EXPECT_EQ(taken, (std::vector<std::optional<QPoint>>{at})) << "button " << int(button);
    }
}

TEST_F(MouseOnX11, WatchReportsPressesAndScrollsOutsideOurWindowsUntilStopped) {
    testing::offscreenApplication();
    // Qt runs offscreen here, with one of our windows where the test display has the same coordinates.
    QWidget ours;
    // Covers x from 500 to 599 and y from 400 to 449, so the click at (520, 420) falls inside it
    // and those at (100, 100) outside.
    ours.setGeometry(500, 400, 100, 50);
    ours.show();
    int reported = 0;
    const StopWatchingMouse stop = watchMouseInOtherApps([&] { ++reported; }, display.name().c_str());

    struct Case {
        std::string name;
        std::function<void()> act;
        int reports;
    };
    const std::vector<Case> cases = {
        {"a click in another application", [&] { other.click(OtherClient::leftButton, 100, 100); }, 1},
        {"a right click", [&] { other.click(OtherClient::rightButton, 100, 100); }, 1},
        {"a scroll", [&] { other.click(OtherClient::wheelDown, 100, 100); }, 1},
        {"typing", [&] { other.type(keyA); }, 0},
        {"a click on our own window", [&] { other.click(OtherClient::leftButton, 520, 420); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reported = 0;
        c.act();
        if (c.reports > 0) {
            EXPECT_TRUE(processEventsUntil([&] { return reported >= c.reports; }));
        }
        // Gives a surplus report the chance to arrive before the exact count is checked; for cases
        // that expect none, this is the only processing.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        EXPECT_EQ(reported, c.reports);
    }

    stop();
    // Stopping a second time must do no harm.
    stop();
    reported = 0;
    other.click(OtherClient::leftButton, 100, 100);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(reported, 0) << "stopped";
}

TEST_F(MouseOnX11, AHandlerThatStopsTheWatchHearsNoMore) {
    testing::offscreenApplication();
    int reported = 0;
    // Declared before the watch starts so that the handler can capture it by reference, and
    // assigned before events are processed, so the handler calls a filled one.
    StopWatchingMouse stop;
    stop = watchMouseInOtherApps(
        [&] {
            ++reported;
            stop();
        },
        display.name().c_str());
    other.click(OtherClient::leftButton, 100, 100);
    // Both clicks are made before Qt processes events, so the second may already be waiting when
    // the handler stops the watch. It must still go unreported.
    other.click(OtherClient::leftButton, 100, 100);
    EXPECT_TRUE(processEventsUntil([&] { return reported > 0; }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(reported, 1);
}

TEST(MouseWatch, WatchesNothingWhereNoDisplayTells) {
    testing::offscreenApplication();
    int reported = 0;
    for (const StopWatchingMouse& stop :
         {watchMouseInOtherApps([&] { ++reported; }), watchMouseInOtherApps([&] { ++reported; }, ":9999")}) {
        // Even when there is nothing to watch, the caller gets a function it can call without
        // checking.
        ASSERT_TRUE(stop);
        stop();
    }
    EXPECT_EQ(RawButtonPresses::connect(":9999"), nullptr);
    EXPECT_EQ(reported, 0);
}

}  // namespace
}  // namespace velk
