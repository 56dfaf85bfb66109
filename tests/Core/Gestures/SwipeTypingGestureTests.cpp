#include "Core/Gestures/SwipeTypingGesture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace velk {
namespace {

using Reach = SwipeTypingGesture::Reach;

constexpr double keyWidth = 40;

struct Move {
    Point to;
    Reach reach = Reach::startKey;
};

// A touch that starts at the origin and moves through the points; whether it became swipe typing.
bool swipeTypes(const std::vector<Move>& moves) {
    SwipeTypingGesture gesture(Point{0, 0}, keyWidth, keyWidth);
    for (const Move& move : moves) {
        gesture.fingerMoved(move.to, move.reach);
    }
    return gesture.isSwipeTyping();
}

// Straight from the origin to the point in steps of about 5 pt, all on the given reach.
std::vector<Move> straight(Point to, Reach reach) {
    std::vector<Move> moves;
    const int steps = static_cast<int>(std::ceil(std::hypot(to.x, to.y) / 5));
    for (int step = 1; step <= steps; ++step) {
        const double share = static_cast<double>(step) / steps;
        moves.push_back({Point{to.x * share, to.y * share}, reach});
    }
    return moves;
}

std::vector<Move> joined(std::vector<Move> first, const std::vector<Move>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The same steps, continued from the last point of `from`.
std::vector<Move> from(const std::vector<Move>& before, const std::vector<Move>& steps) {
    const Point origin = before.back().to;
    std::vector<Move> moved = before;
    for (const Move& step : steps) {
        moved.push_back({Point{origin.x + step.to.x, origin.y + step.to.y}, step.reach});
    }
    return moved;
}

Point atAngle(double degreesAboveHorizontal, double length) {
    const double radians = degreesAboveHorizontal * std::numbers::pi / 180;
    return Point{length * std::cos(radians), -length * std::sin(radians)};  // y grows downward
}

TEST(SwipeTypingGesture, AMoveOfMoreThanAKeyBecomesSwipeTypingWhenItRunsSideways) {
    struct Case {
        const char* name;
        std::vector<Move> moves;
        bool swipeTyping;
    };
    const Case cases[] = {
        {"onto the neighbour beside", straight({50, 5}, Reach::neighbouringKey), true},
        {"onto the neighbour above", straight({0, -50}, Reach::neighbouringKey), false},
        {"within the key width", straight({38, 0}, Reach::neighbouringKey), false},
        {"beyond the neighbours at 45 degrees", straight(atAngle(45, 70), Reach::beyondNeighbours), true},
        {"beyond the neighbours at 65 degrees", straight(atAngle(65, 70), Reach::beyondNeighbours), false},
        {"far along the start key", straight({60, 0}, Reach::startKey), false},
        {"off the keys", straight({60, 0}, Reach::offTheKeys), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(swipeTypes(c.moves), c.swipeTyping) << c.name;
    }
}

TEST(SwipeTypingGesture, ACornerCountsOnceTheFingerIsOrHasBeenAKeyAway) {
    struct Case {
        const char* name;
        std::vector<Move> moves;
        bool swipeTyping;
    };
    const std::vector<Move> shortRight = straight({25, 0}, Reach::startKey);
    const std::vector<Move> longRight = straight({45, 0}, Reach::startKey);
    const Case cases[] = {
        {"a right angle within the key", from(shortRight, straight({0, -25}, Reach::startKey)), false},
        {"a right angle a key away", from(longRight, straight({0, -25}, Reach::startKey)), true},
        {"back towards the start after going a key away", from(longRight, straight({-20, 0}, Reach::startKey)), true},
        {"a gentle bend a key away", from(longRight, straight(atAngle(30, 25), Reach::startKey)), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(swipeTypes(c.moves), c.swipeTyping) << c.name;
    }
}

TEST(SwipeTypingGesture, AStraightSwipeDownStaysASwipeDownUntilItTurnsAside) {
    const std::vector<Move> down = straight({0, 60}, Reach::neighbouringKey);
    EXPECT_FALSE(swipeTypes(down));
    // A little wobble within the key keeps it a swipe down; turning aside by more than half a key ends it.
    EXPECT_FALSE(swipeTypes(joined(straight({3, 30}, Reach::startKey),
                                   from(straight({3, 30}, Reach::startKey), straight({-3, 30}, Reach::startKey)))));
    EXPECT_TRUE(swipeTypes(from(straight({0, 30}, Reach::startKey), straight({30, 0}, Reach::neighbouringKey))));
}

TEST(SwipeTypingGesture, ARestartBeginsAFreshStrokeThatCannotBeASwipeDown) {
    // Down more than a key, then half a key aside: a swipe down may still bend that much.
    const std::vector<Point> downThenAside = {{0, 15}, {0, 30}, {0, 45}, {10, 45}, {20, 45}};
    SwipeTypingGesture fresh(Point{0, 0}, keyWidth, keyWidth);
    for (const Point point : downThenAside) {
        fresh.fingerMoved(point, Reach::startKey);
    }
    EXPECT_FALSE(fresh.isSwipeTyping());

    SwipeTypingGesture gesture(Point{0, 0}, keyWidth, keyWidth);
    for (const Move& move : straight({50, 0}, Reach::neighbouringKey)) {
        gesture.fingerMoved(move.to, move.reach);
    }
    ASSERT_TRUE(gesture.isSwipeTyping());
    ASSERT_TRUE(gesture.hasGoneAKeyAway());
    gesture.restart(Point{50, 0});
    EXPECT_FALSE(gesture.isSwipeTyping());
    EXPECT_FALSE(gesture.hasGoneAKeyAway());
    EXPECT_EQ(gesture.keyWidth(), keyWidth);
    // After a restart the same path is a corner a key away.
    for (const Point point : downThenAside) {
        gesture.fingerMoved(Point{50 + point.x, point.y}, Reach::startKey);
    }
    EXPECT_TRUE(gesture.isSwipeTyping());
}

TEST(SwipeTypingGestureDeathTest, NeedsAKeyWidth) {
    EXPECT_DEATH(SwipeTypingGesture(Point{0, 0}, keyWidth, 0), "key width that is not positive");
}

}  // namespace
}  // namespace velk
