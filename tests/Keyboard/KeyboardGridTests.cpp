/*
 * Checks how rows of keys become touch frames and how a point is resolved to a key. A small
 * hand-made layer with round numbers pins the exact frames and the nearest-cell rule. The built-in
 * layouts are then loaded, measured and computed, and held to general rules instead of fixed
 * numbers. In both cases the rows, conditions and geometry are prepared first and handed to the
 * computation together with the layer that holds the same rows.
 */
#include "Keyboard/KeyboardGrid.hpp"

#include "Core/Keys/KeyboardConditions.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

// The label is the same for every key made here, so the identifier is what tells cells apart. A
// "spacer_" prefix makes a key that takes up width but gets no cell.
KeyModel key(std::string identifier, double width = 1) {
    return KeyModel({.identifier = std::move(identifier), .primaryLabel = "x", .width = width});
}

KeyLayerModel layerOf(std::vector<KeyboardRow> rows) {
    return KeyLayerModel("test", std::move(rows), KeyboardConfig{});
}

// Two rows of ten units: "a b" with a two-unit spacer between, then "c" alone, stretched to the layer.
class SmallGridTest : public ::testing::Test {
protected:
    SmallGridTest()
        : rows_{KeyboardRow({key("a", 4), key("spacer_1", 2), key("b", 4)}, 1, std::nullopt, std::nullopt),
                KeyboardRow({key("c", 5)}, 1, std::nullopt, std::nullopt)},
          grid_(KeyboardGrid::compute(
              {.rows = rows_,
               .conditions = conditions_,
               .layerWidthUnits = 10,
               .geometry = {.keyboardWidth = 120, .unitKeyWidth = 10, .unitKeyHeight = 40, .horizontalPadding = 10},
               .rowSpacing = 8},
              layerOf(rows_))) {}

    // The declaration order matters: members are initialised in this order, and computing grid_
    // reads the other two.
    KeyboardConditions conditions_;
    std::vector<KeyboardRow> rows_;
    KeyboardGrid grid_;
};

TEST_F(SmallGridTest, CellsTileTheRowsWithTheirGapsAndSpacersTakeRoomWithoutACell) {
    ASSERT_EQ(grid_.cells().size(), 3U);
    // Each frame is x, y, width, height. With 10 points to a unit and 10 of padding, "a" spans 10
    // to 50, the spacer 50 to 70 and "b" 70 to 110. The upper row is 40 high plus the whole
    // spacing of 8; the bottom row adds only half of it, giving 44. The 5 units of "c" become 100
    // points, the full 10 units of the layer.
    const Rect expected[] = {{10, 0, 40, 48}, {70, 0, 40, 48}, {10, 48, 100, 44}};
    const char* identifiers[] = {"a", "b", "c"};
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(grid_.cells()[index].key.identifier(), identifiers[index]);
        EXPECT_EQ(grid_.cells()[index].frame, expected[index]) << identifiers[index];
        EXPECT_EQ(grid_.cells()[index].isBottomRow, index == 2);
    }
}

TEST_F(SmallGridTest, APointFindsTheCellHoldingItElseTheNearest) {
    struct Case {
        Point point;
        const char* identifier;
    };
    const Case cases[] = {
        {{10, 0}, "a"},     // minimum edges belong to the cell
        {{50, 10}, "a"},    // the spacer's room is nearest "a" (tie goes to the earlier cell)
        {{69.9, 10}, "b"},  // ... and nearer "b" beyond its middle
        {{30, 47.9}, "a"},  // the gap below a row is its cell's
        {{30, 48}, "c"},    // maximum edges are the next cell's
        {{30, 500}, "c"},   // below the keyboard: the bottom row
        {{-50, 60}, "c"},   // left of the keys: the row's first key
        {{-50, 5}, "a"},   {{500, 5}, "b"},
    };
    for (const Case& test : cases) {
        const auto cell = grid_.cell(test.point);
        ASSERT_TRUE(cell) << test.point.x << "," << test.point.y;
        EXPECT_EQ(cell->key.identifier(), test.identifier) << test.point.x << "," << test.point.y;
    }
}

TEST(KeyboardGrid, AnEmptyGridFindsNothing) {
    KeyboardConditions conditions;
    const std::vector<KeyboardRow> rows;
    const KeyboardGrid grid = KeyboardGrid::compute(
        {.rows = rows, .conditions = conditions, .layerWidthUnits = 10, .geometry = {}, .rowSpacing = 8},
        layerOf(rows));
    // With no cell to be nearest, the search has to come back empty instead of falling back to
    // one.
    EXPECT_FALSE(grid.cell({0, 0}));
}

TEST(KeyboardGrid, EveryKeyOfEachBuiltInLayoutHasOneCellInsideTheKeyboard) {
    using Layout = UserSettings::KeyboardLayout;
    for (const Layout layout :
         {Layout::igc, Layout::imperial, Layout::velkQWERTY, Layout::velkDUVO, Layout::velk2Layer}) {
        const KeyboardLayout loaded =
            KeyboardDefinitionLoader::loadLayout(layout, nullptr, std::make_shared<testing::RecordingLogger>());
        KeyboardConditions conditions;
        const KeyLayerModel layer = loaded.keyLayer("shavian");
        const std::vector<KeyboardRow> rows = layer.visibleRows(conditions);
        const double layerWidth = layer.maxRowWidthUnits(conditions);
        const auto geometry =
            KeyboardGeometry::solve(1000, 700, layer.heightBasisWidthUnits(conditions), layerWidth, 8);
        ASSERT_TRUE(geometry);
        const KeyboardGrid grid = KeyboardGrid::compute({.rows = rows,
                                                         .conditions = conditions,
                                                         .layerWidthUnits = layerWidth,
                                                         .geometry = *geometry,
                                                         .rowSpacing = 8},
                                                        layer);

        std::size_t visibleKeys = 0;
        for (const KeyboardRow& row : rows) {
            for (const KeyModel& shown : row.visibleKeys(conditions)) {
                // Spacers are left out of the count because the grid gives them room but no cell.
                visibleKeys += shown.identifier().starts_with("spacer_") ? 0 : 1;
            }
        }
        EXPECT_EQ(grid.cells().size(), visibleKeys);
        for (const KeyboardGrid::Cell& cell : grid.cells()) {
            // The 1e-6 absorbs floating-point rounding in the computed edges.
            EXPECT_GE(cell.frame.minX(), geometry->horizontalPadding - 1e-6);
            EXPECT_LE(cell.frame.maxX(), 1000 - geometry->horizontalPadding + 1e-6);
            const Point centre{cell.frame.midX(), cell.frame.minY() + cell.frame.height / 2};
            // Looking a cell up by its own middle shows that no earlier or overlapping frame
            // claims the point first.
            EXPECT_EQ(grid.cell(centre)->key.identifier(), cell.key.identifier());
        }
        // Cells run row by row from the top, so the last one lies in the bottom row and its lower
        // edge must meet the height the geometry reports for all rows.
        EXPECT_NEAR(grid.cells().back().frame.maxY(), geometry->keyRowsHeight(static_cast<int>(rows.size()), 8), 1e-6);
    }
}

}  // namespace
}  // namespace velk
