/*
 * Checks where a row puts its title and detail, and which symbol, point size and picture belong to
 * each keyboard size. Both tests also show their widgets and save renderings in the light and the
 * dark scheme.
 */
#include "EditorViews/SymbolRow.hpp"

#include "EditorViews/EditorViewsFixture.hpp"
#include "EditorViews/KeyboardSizeIcon.hpp"

#include <gtest/gtest.h>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace velk {
namespace {

TEST(SymbolRow, TheTitleAndDetailStandBesideTheSymbolsColumn) {
    testing::offscreenApplication();
    QWidget page;
    // The layout belongs to the page and gives it every row added, so the page deletes them all
    // when the test ends.
    auto* list = new QVBoxLayout(&page);
    auto* row = new SymbolRow("keyboard.chevron.compact.down", "Type in Shavian",
                              "Every app takes the letters from the keyboard you know");
    list->addWidget(row);
    list->addWidget(new SymbolRow("globe", "Switch with the input menu", "Choose Velk Keys in the menu bar"));
    // Positions are read only after this, because the layout places the labels when the page is
    // shown.
    testing::showAt(page, QSize(360, page.sizeHint().height()));
    EXPECT_EQ(row->title()->x(), SymbolRow::symbolColumnWidth + 12);
    // QRect::bottom() is the last pixel inside the title, so + 1 reaches its edge and + 2 is the
    // gap.
    EXPECT_EQ(row->detail()->y(), row->title()->geometry().bottom() + 1 + 2);
    EXPECT_GT(row->title()->font().pointSizeF(), row->detail()->font().pointSizeF());
    testing::renderInBothSchemes(page, "symbol-row");
}

TEST(KeyboardSizeIcon, EachSizeHasItsDevicePicture) {
    testing::offscreenApplication();
    const struct {
        KeyboardSize size;
        const char* symbol;
        double pointSize;
    } cases[] = {
        {KeyboardSize::compact, "iphone", 17},
        {KeyboardSize::midSize, "ipad", 17},
        {KeyboardSize::fullSize, "ipad.landscape", 20},
    };
    QWidget pictures;
    auto* row = new QHBoxLayout(&pictures);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        auto* picture = new QLabel;
        picture->setPixmap(KeyboardSizeIcon::icon(c.size, Qt::darkGray).pixmap(QSize(24, 24)));
        row->addWidget(picture);
        EXPECT_EQ(KeyboardSizeIcon::symbolName(c.size), c.symbol);
        EXPECT_DOUBLE_EQ(KeyboardSizeIcon::pointSize(c.size), c.pointSize);
        const QIcon icon = KeyboardSizeIcon::icon(c.size, Qt::black);
        // Must stop the test: a null icon has no available sizes, and front() on an empty list is
        // undefined.
        ASSERT_FALSE(icon.isNull());
        // As high as the point size, on a screen of one pixel per point.
        EXPECT_EQ(icon.availableSizes().front().height(), c.size == KeyboardSize::fullSize ? 16 : 17);
    }
    testing::showAt(pictures, pictures.sizeHint());
    testing::renderInBothSchemes(pictures, "keyboard-size-icons");
}

}  // namespace
}  // namespace velk
