/*
 * Checks where the callout above a key goes: a strip with one cell for the key and one for each
 * alternate. Content widths become cell widths, the alternates are split between the two sides of
 * the key cell by the room there, and the finished strip is kept inside the margins. Hit testing
 * then turns an x position back into a cell number. Cell 0 is the key's own and the alternates
 * count from 1, in the input as in the results. The last tests cover the step before, where
 * legends and alternates are measured into content widths.
 */
#include "Core/Appearance/KeyCalloutGeometry.hpp"

#include "Core/Appearance/AlternateTextWidth.hpp"
#include "Core/Keys/KeyModel.hpp"
#include "Core/Typing/LigatureFormation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

constexpr double fontSize = 16;  // a cell is its content plus 16, at least 34

// contentWidths and cellWidths are in cell order, key cell first, while displayOrder lists the
// cell numbers from left to right.
struct Layout {
    std::string name;
    std::vector<double> contentWidths;
    Rect keyFrame;
    double availableWidth;
    std::vector<double> cellWidths;
    std::vector<std::size_t> displayOrder;
    double originX, originY;
};

TEST(KeyCalloutGeometry, PlacesTheKeyCellAndSharesTheAlternates) {
    // The strip keeps 4 clear at either side. In the first row the key's centre is 115 and the
    // cell is 34 wide, so it starts at 98; in the second, 15 - 23 would be -8 and is raised to 4.
    // originY is the key's top less 45, held at -38 or more: 60 gives 15 and 0 gives -38.
    const std::vector<Layout> layouts = {
        {"no alternates, centred over the key", {10}, {100, 20, 30, 40}, 320, {34}, {0}, 98, -25},
        {"no alternates at the left edge", {30}, {0, 0, 30, 40}, 320, {46}, {0}, 4, -38},
        {"all fit on the right", {10, 30, 30}, {100, 60, 30, 40}, 320, {34, 46, 46}, {0, 1, 2}, 98, 15},
        {"at the right edge, all on the left in reverse",
         {10, 30, 30, 30},
         {290, 60, 30, 40},
         320,
         {34, 46, 46, 46},
         {3, 2, 1, 0},
         144,
         15},
        // Room 114 on the left, 44 on the right: the left takes the first alternate, the right the other
        // two, and the strip, too wide to end at the right limit, stops at the left margin.
        {"only the first fits on the roomier left",
         {10, 70, 60, 20},
         {120, 50, 30, 40},
         200,
         {34, 86, 76, 36},
         {1, 0, 2, 3},
         4,
         5},
        {"even room: the right takes the run", {10, 60, 60}, {85, 50, 30, 40}, 200, {34, 76, 76}, {2, 0, 1}, 7, 5},
    };
    for (const Layout& layout : layouts) {
        const KeyCalloutGeometry geometry(layout.contentWidths, fontSize, layout.keyFrame, layout.availableWidth);
        EXPECT_EQ(geometry.cellWidths, layout.cellWidths) << layout.name;
        EXPECT_EQ(geometry.displayOrder, layout.displayOrder) << layout.name;
        EXPECT_DOUBLE_EQ(geometry.originX, layout.originX) << layout.name;
        EXPECT_DOUBLE_EQ(geometry.originY, layout.originY) << layout.name;
        EXPECT_EQ(geometry.cellCount(), layout.cellWidths.size()) << layout.name;
        // Sorted, the order must read 0, 1, 2 and so on, which proves that each cell is shown
        // exactly once.
        std::vector<std::size_t> sorted = geometry.displayOrder;
        std::ranges::sort(sorted);
        for (std::size_t cell = 0; cell < sorted.size(); ++cell) {
            EXPECT_EQ(sorted[cell], cell) << layout.name;
        }
    }
}

TEST(KeyCalloutGeometry, HitTestsAlongTheStrip) {
    // Cells 1, 0, 2, 3 from x 4: [4, 90), [90, 124), [124, 200), [200, 236).
    const KeyCalloutGeometry geometry({10, 70, 60, 20}, fontSize, {120, 50, 30, 40}, 200);
    struct Hit {
        double x;
        std::size_t cell;
    };
    // A boundary belongs to the cell on its right, so 90 hits cell 0. Positions beyond either end
    // go to the outermost cell there, so -10 still hits cell 1 and 236 cell 3.
    const std::vector<Hit> hits = {
        {-10, 1},    {4, 1},   {89.9, 1},  {90, 0},  {123.9, 0}, {124, 2},
        {199.99, 2}, {200, 3}, {235.9, 3}, {236, 3}, {1e6, 3},
    };
    for (const Hit& hit : hits) {
        EXPECT_EQ(geometry.cellIndex(hit.x), hit.cell) << hit.x;
    }
    // Indexed by cell number and not by place in the strip: cell 0 starts at 90 because cell 1, 86
    // wide, is shown before it.
    const std::vector<double> origins = {90, 4, 124, 200};
    for (std::size_t cell = 0; cell < origins.size(); ++cell) {
        EXPECT_DOUBLE_EQ(geometry.cellOrigin(cell), origins[cell]) << cell;
    }
    EXPECT_DOUBLE_EQ(geometry.totalWidth(), 232);
    EXPECT_EQ(geometry.frame(), (Rect{4, 5, 232, 38}));
    EXPECT_DOUBLE_EQ(geometry.centreX(), 120);
    EXPECT_DOUBLE_EQ(geometry.centreY(), 24);
}

TEST(KeyCalloutGeometry, SplitsByTheRoomOnEachSide) {
    struct Case {
        std::vector<double> widths;
        double roomLeft, roomRight;
        std::vector<std::size_t> left, right;
    };
    // The right side takes the whole run whenever it fits, even if the left has more room, as with
    // 80 into 80. If neither side holds the run, the roomier one takes as many as fit from the
    // front: of three 40s, room 90 takes two and the third goes across.
    const std::vector<Case> cases = {
        {{}, 0, 0, {}, {}},
        {{40, 40}, 100, 80, {}, {1, 2}},
        {{40, 40}, 80, 79, {1, 2}, {}},
        {{40, 40, 40}, 90, 50, {1, 2}, {3}},
        {{40, 40, 40}, 50, 90, {3}, {1, 2}},
        {{100, 10}, 90, 50, {}, {1, 2}},  // the roomier side fits none: all go to the other side
    };
    for (const Case& c : cases) {
        const auto [left, right] = KeyCalloutGeometry::split(c.widths, c.roomLeft, c.roomRight);
        EXPECT_EQ(left, c.left) << c.roomLeft << " / " << c.roomRight;
        EXPECT_EQ(right, c.right) << c.roomLeft << " / " << c.roomRight;
    }
}

// Letters by their names: ado (ə) and roar (r) form array (ər).
const std::string ado = "\U00010469", roar = "\U0001046E", array = "\U0001047C", peep = "\U00010450";
const std::string suppressor = "\u205E";

// The ligature table is shared by all users of LigatureFormation, so the destructor clears it,
// also when an ASSERT leaves the test early. Otherwise later tests would see these ligatures.
struct Installed {
    explicit Installed(const LigatureTable& table) { LigatureFormation::configure(table); }
    ~Installed() { LigatureFormation::configure(std::nullopt); }
};

TEST(KeyCalloutGeometry, TheKeyCellShowsItsFacesAndTheLigaturesTheyComplete) {
    const Installed ligatures({{array, {{ado, roar}}}});
    struct Case {
        std::string name;
        KeyModel key;
        std::vector<std::string> legends;
    };
    // roar is the second letter of the pair for array, so array follows it each time it is listed.
    // ado is the first of the pair and adds nothing, and its suppressor is left out of the legend.
    const std::vector<Case> cases = {
        {"a letter that completes a ligature",
         KeyModel({.identifier = roar, .primaryLabel = roar, .shiftedOutput = suppressor + ado}),
         {roar, array, roar, array, ado}},
        {"a capital face", KeyModel({.identifier = peep, .primaryLabel = peep, .capital = ado}), {peep, ado, peep}},
        {"a face of two characters", KeyModel({.identifier = "ab", .primaryLabel = "ab"}), {"ab", "ab", "ab"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyCalloutGeometry::keyCellLegends(c.key), c.legends) << c.name;
    }
}

TEST(KeyCalloutGeometry, MeasuresTheWidestLegendAndEachAlternate) {
    const Installed ligatures({{array, {{ado, roar}}}});
    const KeyModel key({.identifier = roar, .primaryLabel = roar});
    const std::vector<std::string> alternates = {peep, ado + roar, ""};
    const std::vector<double> widths = KeyCalloutGeometry::contentWidths(key, alternates, fontSize);
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_DOUBLE_EQ(widths[0], std::max(AlternateTextWidth::layoutWidth(roar, fontSize),
                                         AlternateTextWidth::layoutWidth(array, fontSize)));
    EXPECT_DOUBLE_EQ(widths[2], AlternateTextWidth::layoutWidth(ado + roar, fontSize));
    EXPECT_EQ(widths[3], 0);  // an alternate without letter parts gets the narrowest cell

    const KeyCalloutGeometry geometry(key, alternates, fontSize, {100, 20, 30, 40}, 320);
    EXPECT_EQ(geometry.cellCount(), 4u);
    // Empty content gives 0 + 16, which is raised to the minimum width.
    EXPECT_EQ(geometry.cellWidths[3], KeyCalloutGeometry::minimumCellWidth);
    EXPECT_EQ(geometry.fontSize, fontSize);
}

}  // namespace
}  // namespace velk
