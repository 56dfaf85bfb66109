/*
 * Checks with a real second thread that points pushed through a session's handover come out on the
 * other side complete and in order, with both threads touching the shared data only inside
 * withHandover.
 */
#include "Keyboard/SwipeTypingSession.hpp"

// Built with the session it shows.
#include "Keyboard/SwipeStrip.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velk {
namespace {

TEST(SwipeTypingSession, HandsEveryPointFromTheTouchSideToTheReadingSideOnceAndInOrder) {
    auto session = std::make_shared<SwipeTypingSession>([] { return std::nullopt; },
                                                        [](SwipeTypingSession&, const std::vector<std::string>&) {});
    constexpr int points = 20000;
    std::thread touches([&] {
        for (int index = 0; index < points; ++index) {
            session->withHandover([&](SwipeTypingSession::Handover& handover) {
                handover.unreadPoints.push_back({static_cast<double>(index), 0});
            });
        }
        session->withHandover([](SwipeTypingSession::Handover& handover) { handover.hasLifted = true; });
    });
    std::vector<Point> read;
    for (bool lifted = false; !lifted;) {
        session->withHandover([&](SwipeTypingSession::Handover& handover) {
            // The flag is read in the same call that empties the points. It is raised after the
            // last push, so a call that sees it also takes whatever was left.
            lifted = handover.hasLifted;
            read.insert(read.end(), handover.unreadPoints.begin(), handover.unreadPoints.end());
            handover.unreadPoints.clear();
        });
    }
    // Joined before the assertions, since a failed ASSERT returns early and destroying a joinable
    // thread ends the process.
    touches.join();
    ASSERT_EQ(read.size(), static_cast<std::size_t>(points));
    for (int index = 0; index < points; ++index) {
        ASSERT_EQ(read[static_cast<std::size_t>(index)].x, index);
    }
}

}  // namespace
}  // namespace velk
