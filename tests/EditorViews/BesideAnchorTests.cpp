/*
 * Checks where a popup goes beside its anchor. The plain geometry comes first: below or above if
 * the popup fits there, then right or left, with the side that has more room preferred, and a
 * clamp to the margins. The last test runs the same rule on real widgets, which are measured
 * within the margins before being placed.
 */
#include "EditorViews/BesideAnchor.hpp"

#include "EditorViews/BesideAnchorPlacement.hpp"
#include "EditorViews/EditorViewsFixture.hpp"

#include <gtest/gtest.h>
#include <QLabel>
#include <QWidget>

#include <memory>

namespace velk {
namespace {

// The origin is the expected top left corner for an area at (0, 0). In the first case the anchor's
// centre is x 120, less half of 200 gives 20, and its bottom edge at 140 plus a gap of 8 gives
// 148.
struct Case {
    const char* name;
    Rect anchor;
    Size popup;
    Point origin;
};

// In an area of 800 by 600 at (0, 0); the same cases are moved with the area to a far origin.
const Case cases[] = {
    {"below, centred under the anchor", {100, 100, 40, 40}, {200, 100}, {20, 148}},
    {"to the right when it fits neither above nor below", {100, 250, 40, 40}, {200, 300}, {148, 120}},
    {"to the left when the left has more room", {600, 250, 40, 40}, {200, 300}, {392, 120}},
    {"above when above has more room", {100, 500, 40, 40}, {200, 100}, {20, 392}},
    {"equal room above and below goes below", {100, 280, 40, 40}, {100, 100}, {70, 328}},
    {"equal room left and right goes right", {380, 250, 40, 40}, {100, 300}, {428, 120}},
    {"clamped to the right margin", {760, 100, 30, 30}, {200, 50}, {592, 138}},
    {"beside, clamped to the bottom margin then the top", {100, 500, 40, 40}, {200, 590}, {148, 8}},
    {"fits nowhere: below anyway, clamped to the sides, past the bottom", {300, 250, 40, 40}, {900, 700}, {8, 298}},
    {"fits nowhere with more room above: clamped to the top margin", {300, 400, 40, 40}, {900, 700}, {8, 8}},
};

TEST(BesideAnchor, OriginNextToTheAnchorInsideTheArea) {
    // Moving the area and the anchor together must move the result by the same amount; the second
    // offset catches a margin measured from zero instead of from the area's own edge.
    const Point offsets[] = {{0, 0}, {1000, -300}};
    for (const Point offset : offsets) {
        const Rect area{offset.x, offset.y, 800, 600};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const Rect anchor{c.anchor.x + offset.x, c.anchor.y + offset.y, c.anchor.width, c.anchor.height};
            const Point origin = BesideAnchor::origin(c.popup, anchor, area);
            EXPECT_DOUBLE_EQ(origin.x, c.origin.x + offset.x);
            EXPECT_DOUBLE_EQ(origin.y, c.origin.y + offset.y);
        }
    }
}

TEST(BesideAnchor, FrameTakesTheAnchorRelativeToTheBounds) {
    const BesideAnchor beside{{100, 100, 40, 40}};
    EXPECT_EQ(beside.frame({200, 100}, {0, 0, 800, 600}), (Rect{20, 148, 200, 100}));
    // Unlike origin, frame adds the position of the bounds to the anchor itself, so 20 and 148
    // become 70 and 178.
    EXPECT_EQ(beside.frame({200, 100}, {50, 30, 800, 600}), (Rect{70, 178, 200, 100}));
}

TEST(BesideAnchor, ProposalKeepsTheMarginsAndNeverGoesBelowZero) {
    EXPECT_EQ(BesideAnchor::proposal({800, 600}), (Size{784, 584}));
    // A margin of 8 on both sides takes 16 from each dimension: 12 would become -4 and is held at
    // zero, and 16 gives exactly zero.
    EXPECT_EQ(BesideAnchor::proposal({12, 16}), (Size{0, 0}));
}

TEST(BesideAnchorPlacement, APopupIsMeasuredWithinTheMarginsAndPlacedBesideItsAnchor) {
    // Qt needs an application object before the first widget is made, so this call has to come
    // first.
    testing::offscreenApplication();
    QWidget screen;
    screen.resize(800, 600);
    // The parent owns the label and deletes it when screen goes out of scope.
    auto* popup = new QLabel("A popup of some words", &screen);
    const QSize preferred = popup->sizeHint();
    BesideAnchorPlacement::place(*popup, BesideAnchor{{100, 100, 40, 40}}, screen.rect());
    EXPECT_EQ(popup->size(), preferred);
    EXPECT_EQ(popup->y(), 148);
    // The anchor's centre is at 120, and a label wide enough to start left of the margin is held
    // at 8.
    EXPECT_EQ(popup->x(), std::max(8, 120 - preferred.width() / 2));

    // A label that wraps grows downward when the area is narrower than its words.
    popup->setWordWrap(true);
    popup->setText(QString("word ").repeated(40));
    BesideAnchorPlacement::place(*popup, BesideAnchor{{10, 10, 20, 20}}, QRect(0, 0, 120, 600));
    // The area is 120 wide, and its two margins of 8 leave 104 for the label, so forty words have
    // to wrap onto several lines.
    EXPECT_LE(popup->width(), 104);
    EXPECT_GT(popup->height(), 3 * popup->fontMetrics().height());
    EXPECT_GE(popup->x(), 8);
}

}  // namespace
}  // namespace velk
