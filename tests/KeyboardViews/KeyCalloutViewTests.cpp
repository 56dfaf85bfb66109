/*
 * Draws a callout on a plain parent widget and checks its cells, highlight and ground by position
 * and by pixel colour. The geometry's layout values are set by hand, so the expected places follow
 * from the numbers in each test. Rendering returns the parent, the callout and the picture
 * together, because positions in the callout have to be mapped into the parent before a pixel is
 * read.
 */
#include "KeyboardViews/KeyCalloutView.hpp"

#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>
#include <QImage>

#include <filesystem>
#include <memory>

namespace velk {
namespace {

KeyCalloutGeometry geometryOf(std::vector<double> widths, std::vector<std::size_t> order) {
    // The constructor gets the widths before they are moved from below. Its layout results are
    // then overwritten, which keeps the tests independent of how it places a strip.
    KeyCalloutGeometry geometry({widths}, 24, Rect{100, 100, 40, 50}, 600);
    geometry.cellWidths = std::move(widths);
    geometry.displayOrder = std::move(order);
    geometry.originX = 100;
    geometry.originY = 40;
    return geometry;
}

struct Rendered {
    std::unique_ptr<QWidget> parent;
    // Owned by the parent widget, so it is valid only as long as that lives. Moving the struct
    // leaves both widgets where they are.
    KeyCalloutView* callout;
    QImage image;
};

Rendered render(std::vector<std::string> characters, std::size_t selected, KeyCalloutGeometry geometry, bool isDark,
                const char* name) {
    testing::offscreenApplication();
    Rendered rendered{std::make_unique<QWidget>(), nullptr, {}};
    rendered.parent->resize(400, 200);
    rendered.parent->setPalette(QPalette(Qt::darkGray));
    // Without this a child-style widget need not paint its palette's ground; the dark grey makes
    // the callout stand out in the saved picture.
    rendered.parent->setAutoFillBackground(true);
    rendered.callout = new KeyCalloutView(std::move(characters), selected, std::move(geometry),
                                          ViewEnvironment{.isDark = isDark}, rendered.parent.get());
    rendered.image = rendered.parent->grab().toImage();
    std::filesystem::create_directories("rendered");
    rendered.image.save(QString("rendered/%1.png").arg(name));
    return rendered;
}

QColor colourAt(const Rendered& rendered, QPointF inCallout) {
    return rendered.image.pixelColor(rendered.callout->mapToParent(inCallout.toPoint()));
}

TEST(KeyCalloutView, CellsFollowTheDisplayOrderAndTheHighlightFollowsTheSelection) {
    const std::string ha = "\U0001045B", hung = "\U00010459", oil = "\U00010479";
    // Widths are indexed by character, the order by place. The order {2, 0, 1} puts character 2,
    // 60 wide, leftmost and the selected character 0, 40 wide, second.
    const Rendered rendered = render({ha, hung, oil}, 0, geometryOf({40, 50, 60}, {2, 0, 1}), false, "callout-light");
    const auto cells = rendered.callout->shownCells();
    ASSERT_EQ(cells.size(), 3U);
    EXPECT_EQ(cells[0].characterIndex, 2U);
    EXPECT_EQ(cells[0].frame.width(), 60);
    EXPECT_EQ(cells[1].characterIndex, 0U);

    // The selected character sits in the second cell from the left: that cell is blue, the first is not.
    const QColor selected = colourAt(rendered, {cells[1].frame.left() + 6, cells[1].frame.top() + 6});
    const QColor plain = colourAt(rendered, {cells[0].frame.left() + 8, cells[0].frame.top() + 6});
    EXPECT_GT(selected.blueF(), 0.8);
    EXPECT_LT(selected.redF(), 0.3);
    EXPECT_GT(plain.redF(), 0.9);  // the white ground
    // Centred on the geometry: its row's middle 19 points below the origin.
    EXPECT_NEAR(rendered.callout->mapToParent(cells[0].frame.topLeft().toPoint()).y(), 40, 1);
}

TEST(KeyCalloutView, ASingleAlternateIsOneCell38PointsHighOnTheDarkGround) {
    // Index 5 with a single character is out of range on purpose: the callout must still draw,
    // just without a highlight.
    const Rendered rendered = render({"a"}, 5, geometryOf({44}, {0}), true, "callout-dark");
    const auto cells = rendered.callout->shownCells();
    ASSERT_EQ(cells.size(), 1U);
    EXPECT_EQ(cells[0].frame.height(), 38);
    // No highlight for a selection outside the characters; the ground is white 0.3.
    const QColor ground = colourAt(rendered, {cells[0].frame.left() + 4, cells[0].frame.top() + 19});
    EXPECT_NEAR(ground.redF(), 0.3, 0.03);
}

}  // namespace
}  // namespace velk
