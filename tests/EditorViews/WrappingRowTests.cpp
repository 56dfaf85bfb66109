/*
 * Checks how a row of items is broken into lines, first as plain arithmetic on sizes and then
 * through a Qt layout with real labels. The arithmetic takes sizes and a width and gives one frame
 * for each item, from which the overall size is worked out. Both parts use a gap of 12 between
 * neighbours and 4 between lines.
 */
#include "EditorViews/WrappingRow.hpp"

#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/WrappingRowLayout.hpp"

#include <gtest/gtest.h>
#include <QLabel>

#include <limits>

namespace velk {
namespace {

constexpr double unlimited = std::numeric_limits<double>::infinity();

TEST(WrappingRow, ChildrenFillALineThenWrapCentredOnTheTallestOfTheirLine) {
    // Sizes are width and height; frames are x, y, width and height. Three items 30 wide need 30 +
    // 12 + 30 + 12 + 30 = 114, so at 96 the third moves down to y = 10 + 4 = 14, while at exactly
    // 114 it stays. An item 10 high beside one 30 high sits at y = (30 - 10) / 2 = 10. An item
    // wider than the row keeps its width, so the size can exceed the limit: 200 in a row of 96.
    const struct {
        const char* name;
        std::vector<Size> sizes;
        double width;
        std::vector<Rect> frames;
        Size size;
    } cases[] = {
        {"no children", {}, 100, {}, {0, 0}},
        {"the third wraps",
         {{30, 10}, {30, 10}, {30, 10}},
         96,
         {{0, 0, 30, 10}, {42, 0, 30, 10}, {0, 14, 30, 10}},
         {72, 24}},
        {"exactly filling the line stays on it",
         {{30, 10}, {30, 10}, {30, 10}},
         114,
         {{0, 0, 30, 10}, {42, 0, 30, 10}, {84, 0, 30, 10}},
         {114, 10}},
        {"a wide child takes a line of its own",
         {{30, 10}, {200, 20}, {30, 10}},
         96,
         {{0, 0, 30, 10}, {0, 14, 200, 20}, {0, 38, 30, 10}},
         {200, 48}},
        {"centred on the tallest; the next line starts below it",
         {{30, 10}, {30, 30}, {30, 6}},
         80,
         {{0, 10, 30, 10}, {42, 0, 30, 30}, {0, 34, 30, 6}},
         {72, 40}},
        {"no width limit: one line",
         {{30, 10}, {300, 10}, {30, 10}},
         unlimited,
         {{0, 0, 30, 10}, {42, 0, 300, 10}, {354, 0, 30, 10}},
         {384, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto frames = WrappingRow::frames(c.sizes, c.width, 12, 4);
        EXPECT_EQ(frames, c.frames);
        // The size reaches to the farthest right and bottom edges: 42 + 30 = 72 and 34 + 6 = 40 in
        // the centred case.
        EXPECT_EQ(WrappingRow::size(frames), c.size);
    }
}

TEST(WrappingRowLayout, AWidgetWiderThanTheRowIsMeasuredAgainAtItsWidth) {
    testing::offscreenApplication();
    QWidget row;
    auto* layout = new WrappingRowLayout({12, 4}, &row);
    // Without this the style's default margins would shift the positions checked below.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* small = new QLabel("Reset");
    auto* wide = new QLabel(QString("a sentence that does not fit ").repeated(4));
    // Word wrap gives the label a height that depends on its width, which the layout has to ask
    // for again.
    wide->setWordWrap(true);
    layout->addWidget(small);
    layout->addWidget(wide);
    // After the first label and the gap of 12 only 28 pixels are left, too few for the sentence,
    // so it has to take the next line.
    const int width = small->sizeHint().width() + 40;
    testing::showAt(row, QSize(width, layout->heightForWidth(width)));

    EXPECT_EQ(small->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(wide->x(), 0);
    EXPECT_EQ(wide->y(), small->height() + 4);
    EXPECT_EQ(wide->width(), width);
    EXPECT_EQ(wide->height(), wide->heightForWidth(width));
    // Unconstrained, it is one line.
    EXPECT_EQ(layout->sizeHint().width(), small->sizeHint().width() + 12 + wide->sizeHint().width());
}

}  // namespace
}  // namespace velk
