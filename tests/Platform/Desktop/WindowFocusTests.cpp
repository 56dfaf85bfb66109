/*
 * Checks how the focused window is read, watched and requested on an X11 display. A fake window
 * manager on its own connection publishes the focus and receives the requests, while WindowFocus
 * connects separately. Changes therefore arrive as events from the server, and a test waits for
 * them with readable before taking them.
 */
#include "Platform/Desktop/WindowFocus.hpp"
#include "support/FakeWindowManager.hpp"
#include "support/VirtualDisplay.hpp"

#include <gtest/gtest.h>
#include <poll.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::FakeWindowManager;

// Members are made in this order because the manager and the focus both connect to the display by
// its name.
class WindowFocusTest : public ::testing::Test {
protected:
    testing::VirtualDisplay display;
    FakeWindowManager manager{display.name()};
    std::unique_ptr<WindowFocus> focus = WindowFocus::connect(display.name().c_str());

    // Whether the focus's connection has something to read within a second.
    bool readable() {
        pollfd descriptor{focus->fileDescriptor(), POLLIN, 0};
        return poll(&descriptor, 1, 1000) == 1;
    }
};

TEST_F(WindowFocusTest, ReadsTheFocusedWindowOfAnotherApplicationOnly) {
    ASSERT_NE(focus, nullptr);
    const std::uint32_t other = manager.makeWindow();
    const std::uint32_t ours = manager.makeWindow();
    const std::vector<WindowFocus::Window> own = {ours};
    EXPECT_EQ(focus->focusedWindow(own), std::nullopt) << "no window manager has said yet";

    struct Case {
        std::string name;
        std::function<void()> publish;
        std::optional<WindowFocus::Window> expected;
    };
    // Window id 0 means that no window has the focus.
    const std::uint32_t none = 0;
    const std::uint16_t shortValue = 7;
    // The last two cases publish a property of the wrong type or width. The first of them holds a
    // real window's id, so the type alone must be enough to reject it.
    const std::vector<Case> cases = {
        {"another application's window", [&] { manager.focus(other); }, other},
        {"one of ours", [&] { manager.focus(ours); }, std::nullopt},
        {"no window", [&] { manager.focus(none); }, std::nullopt},
        {"a value of another kind", [&] { manager.publish(XCB_ATOM_CARDINAL, 32, &other, 4); }, std::nullopt},
        {"a value of another size", [&] { manager.publish(XCB_ATOM_WINDOW, 16, &shortValue, 2); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.publish();
        // Asked without taking a focus change first, so reading the focus does not depend on
        // having handled the event.
        EXPECT_EQ(focus->focusedWindow(own), c.expected);
    }
}

TEST_F(WindowFocusTest, SaysWhenTheFocusMoved) {
    const std::uint32_t other = manager.makeWindow();
    EXPECT_FALSE(focus->takeFocusChange());
    manager.focus(other);
    // The change comes over another connection, so it may not have arrived yet; asking at once
    // could miss it.
    ASSERT_TRUE(readable());
    EXPECT_TRUE(focus->takeFocusChange());
    // Taking the change clears it, so one move of the focus is told once.
    EXPECT_FALSE(focus->takeFocusChange());
}

TEST_F(WindowFocusTest, KnowsAWindowThatIsGoneAndAsksTheWindowManagerForTheFocus) {
    const std::uint32_t other = manager.makeWindow();
    EXPECT_TRUE(focus->exists(other));
    EXPECT_TRUE(focus->requestFocus(other, 42));
    // The 42 given to requestFocus must reach the window manager unchanged, along with the window.
    EXPECT_EQ(manager.nextFocusRequest(), (FakeWindowManager::FocusRequest{other, 2, 42}));

    manager.destroyWindow(other);
    EXPECT_FALSE(focus->exists(other));
}

// Without a display the caller gets null and has to check for it.
TEST(WindowFocus, IsUnknownWithoutADisplay) { EXPECT_EQ(WindowFocus::connect(":9999"), nullptr); }

}  // namespace
}  // namespace velk
