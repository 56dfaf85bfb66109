/*
 * Tests the geometry used to place a panel: which screen a rectangle belongs to, and where a
 * window must go to lie inside given bounds. The screen choice and the bounds are checked with y
 * growing upward and downward, using flipped to convert between the two. The last test applies the
 * move to a real widget.
 */
#include "Platform/Desktop/MoveInto.hpp"
#include "Platform/Desktop/ScreenIndex.hpp"
#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

// Cases are written with a bottom-left origin, y growing upward; flipping them within a desktop this tall
// gives the same places with Qt's top-left origin.
constexpr int desktopHeight = 2000;

// Keeps x and the size and mirrors y: a rectangle at y = 100 with height 100 goes to 2000 - 100 -
// 100 = 1800. Flipping twice gives the rectangle back, so the same function converts results back.
QRect flipped(const QRect& r) { return {r.x(), desktopHeight - r.y() - r.height(), r.width(), r.height()}; }

std::vector<QRect> flipped(const std::vector<QRect>& rects) {
    std::vector<QRect> out;
    for (const QRect& r : rects) {
        out.push_back(flipped(r));
    }
    return out;
}

TEST(ScreenIndex, PicksTheScreenHoldingMostOfTheRectangleWhicheverWayYGrows) {
    // Bottom-left origin: screen 2 stands on top of screen 0, screen 1 to the right of screen 0.
    const std::vector<QRect> three = {{0, 0, 1000, 800}, {1000, 0, 1000, 800}, {0, 800, 1000, 800}};
    struct Case {
        std::string name;
        QRect rect;
        std::vector<QRect> frames;
        std::optional<std::size_t> expected;
    };
    // The largest shared area wins and a tie goes to the lower index. At x = 901 the rectangle has
    // 99 columns on the first screen and 101 on the second, so the second wins. In the last case
    // the second and third screens share 100 by 50 each, so the second stays. With no overlap at
    // all the first is chosen, and only an empty list gives no index.
    const std::vector<Case> cases = {
        {"no screens", {0, 0, 100, 100}, {}, std::nullopt},
        {"one screen, even far off it", {5000, 5000, 100, 100}, {three[1]}, 0},
        {"inside the second", {1200, 100, 100, 100}, three, 1},
        {"half on each of two: the earlier", {900, 100, 200, 100}, three, 0},
        {"a little more on the later", {901, 100, 200, 100}, three, 1},
        {"mostly on the screen above", {100, 760, 100, 100}, three, 2},
        {"mostly on the screen below", {100, 740, 100, 100}, three, 0},
        {"on no screen", {5000, 5000, 100, 100}, three, 0},
        {"a later tie does not replace the best", {1900, 750, 200, 100}, {three[0], three[1], {2000, 0, 1000, 800}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(screenIndex(c.rect, c.frames), c.expected) << "bottom-left origin";
        // Flipping the rectangle and the screens together leaves the shared areas as they were, so
        // the answer must be the same.
        EXPECT_EQ(screenIndex(flipped(c.rect), flipped(c.frames)), c.expected) << "top-left origin";
    }
}

struct MoveCase {
    std::string name;
    QRect frame;
    QPoint expected;
};

// Inside a rectangle from (100, 100) to (900, 700), bottom-left origin, where a window's origin is its
// bottom-left corner: the rectangle's top edge is at y = 700.
const QRect bottomLeftBounds{100, 100, 800, 600};
// A window that sticks out is pushed back just as far as needed: past the right edge, x becomes
// 900 - 200 = 700. One that is too tall keeps its top edge inside and hangs out below: 700 - 700
// gives y = 0.
const std::vector<MoveCase> bottomLeftMoves = {
    {"already inside stays", {300, 300, 200, 100}, {300, 300}},
    {"past the right edge", {750, 300, 200, 100}, {700, 300}},
    {"past the left edge", {50, 300, 200, 100}, {100, 300}},
    {"above the top", {300, 650, 200, 100}, {300, 600}},
    {"below the bottom", {300, 50, 200, 100}, {300, 100}},
    {"past the top-right corner", {850, 650, 200, 100}, {700, 600}},
    {"wider than the rectangle: left edge at its left", {300, 300, 1000, 100}, {100, 300}},
    {"taller than the rectangle: top edge at its top", {300, 50, 200, 700}, {300, 0}},
};

TEST(MoveInto, KeepsTheWindowInsideAsFarAsItFitsWithABottomLeftOrigin) {
    for (const MoveCase& c : bottomLeftMoves) {
        SCOPED_TRACE(c.name);
        const QPoint origin = originInside(flipped(c.frame), flipped(bottomLeftBounds));
        // Back to the bottom-left origin, where the rectangle's smallest y is its bottom edge;
        // topLeft below therefore reads the bottom-left corner.
        const QRect moved = flipped(QRect(origin, c.frame.size()));
        EXPECT_EQ(moved.topLeft(), c.expected);
        EXPECT_EQ(moved.size(), c.frame.size());
    }
}

TEST(MoveInto, KeepsTheWindowInsideAsFarAsItFitsWithQtsTopLeftOrigin) {
    // The rectangle from (100, 100) to (900, 700) again, its top edge now at y = 100.
    const std::vector<MoveCase> topLeftMoves = {
        {"already inside stays", {300, 300, 200, 100}, {300, 300}},
        {"above the top", {300, 50, 200, 100}, {300, 100}},
        {"below the bottom", {300, 650, 200, 100}, {300, 600}},
        {"past the bottom-left corner", {0, 690, 200, 100}, {100, 600}},
        {"taller than the rectangle: top edge at its top", {300, 300, 200, 700}, {300, 100}},
        {"wider and taller: top-left corner at the rectangle's", {500, 500, 1000, 700}, {100, 100}},
    };
    for (const MoveCase& c : topLeftMoves) {
        SCOPED_TRACE(c.name);
        // The bounds are used unflipped: the same numbers read with a top-left origin put the top
        // edge at 100 and the bottom at 700.
        EXPECT_EQ(originInside(c.frame, bottomLeftBounds), c.expected);
    }
}

TEST(MoveInto, MovesAWindowWithoutResizingIt) {
    testing::offscreenApplication();
    QWidget panel;
    panel.setGeometry(850, 650, 200, 100);
    move(panel, {100, 100, 800, 600});
    // The panel reached 150 past the right edge and 50 past the bottom, so it moves to 900 - 200 =
    // 700 and 700 - 100 = 600.
    EXPECT_EQ(panel.frameGeometry(), QRect(700, 600, 200, 100));
}

}  // namespace
}  // namespace velk
