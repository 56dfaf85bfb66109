/*
 * Checks the arithmetic that stacks the editor's parts in one column and centres that column in
 * its view. Each part is a function from an offered width and optional height to the height it
 * takes, so plain lambdas stand in for widgets and no application is needed. Heights accumulate
 * from the top, each part's frame starting where the previous part and its spacing end.
 */
#include "EditorViews/EditorScreenGeometry.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace velk {
namespace {

using Geometry = EditorScreenGeometry;

// A part that always takes the same height, whatever it is offered.
Geometry::Measure fixed(double height) {
    // Both offers are ignored, so the frames expected below depend on the stacking alone.
    return [height](double, std::optional<double>) { return height; };
}

TEST(EditorScreenGeometry, StacksThePartsWithSpacingOnlyAfterThoseThatTakeRoom) {
    // The first four numbers are the heights the parts report; the rest are the tops and the total
    // that should follow from them.
    struct Case {
        const char* name;
        double header, controls, keyboard, ligatures;
        double controlsTop, keyboardTop, ligaturesTop, statusTop, height;
    };
    // Spacing 12, status 30, at the editor's width of 780.
    const std::vector<Case> cases = {
        {"the editor", 0, 40, 300, 176, 0, 52, 364, 552, 582},
        {"no controls: the keyboard starts at the top", 0, 0, 300, 176, 0, 0, 312, 500, 530},
        {"no keyboard: no spacing before the ligatures", 0, 40, 0, 176, 0, 52, 52, 240, 270},
        {"no ligatures: the status line still keeps its spacing", 0, 40, 300, 0, 0, 52, 364, 376, 406},
        {"a header pushes everything down", 20, 40, 300, 176, 32, 84, 396, 584, 614},
        {"nothing but the status line", 0, 0, 0, 0, 0, 0, 0, 12, 42},
    };
    for (const Case& c : cases) {
        const auto frames = Geometry::frames(
            780, {fixed(c.header), fixed(c.controls), fixed(c.keyboard), fixed(c.ligatures)}, 12, 176, 30);
        // A part of no height still gets a frame of the full width, placed where it would have
        // started.
        EXPECT_EQ(frames.header, (Rect{0, 0, 780, c.header})) << c.name;
        EXPECT_EQ(frames.controls, (Rect{0, c.controlsTop, 780, c.controls})) << c.name;
        EXPECT_EQ(frames.keyboard, (Rect{0, c.keyboardTop, 780, c.keyboard})) << c.name;
        EXPECT_EQ(frames.ligatures, (Rect{0, c.ligaturesTop, 780, c.ligatures})) << c.name;
        EXPECT_EQ(frames.status, (Rect{0, c.statusTop, 780, 30})) << c.name;
        EXPECT_EQ(frames.size, (Size{780, c.height})) << c.name;
    }
}

// The keyboard is measured twice: first with no height, which yields 780 / 3 = 260, then with that
// 260 as its offer. The ligatures are asked once, with the fixed 176.
TEST(EditorScreenGeometry, OffersTheKeyboardItsNaturalHeightAndTheLigaturesTheirFixedOne) {
    std::vector<std::optional<double>> keyboardOffers;
    std::vector<std::optional<double>> ligatureOffers;
    const Geometry::Parts parts{fixed(0), fixed(40),
                                [&](double width, std::optional<double> height) {
                                    keyboardOffers.push_back(height);
                                    // A keyboard of aspect ratio 3 that a height squeezes.
                                    return height ? *height : width / 3;
                                },
                                [&](double, std::optional<double> height) {
                                    ligatureOffers.push_back(height);
                                    return height.value_or(0);
                                }};
    const auto frames = Geometry::frames(780, parts, 12, 176, 30);
    EXPECT_EQ(keyboardOffers, (std::vector<std::optional<double>>{std::nullopt, 260}));
    EXPECT_EQ(ligatureOffers, (std::vector<std::optional<double>>{176}));
    EXPECT_EQ(frames.keyboard, (Rect{0, 52, 780, 260}));
    EXPECT_EQ(frames.ligatures, (Rect{0, 324, 780, 176}));
}

TEST(EditorScreenGeometry, LigatureListHoldsFourRowsOfTilesOfTheLetterSize) {
    // Four rows of a tile plus 10, and 32 more: 4 * 36 + 32 = 176, the ligature height used in the
    // tests above. Doubling the letter size doubles the tile but not the gaps, giving 280.
    EXPECT_DOUBLE_EQ(Geometry::ligaturesHeight(17), 4 * (26 + 10) + 32);
    EXPECT_DOUBLE_EQ(Geometry::ligaturesHeight(34), 4 * (52 + 10) + 32);
    EXPECT_DOUBLE_EQ(Geometry::keyboardAvailableWidth, 720);
}

// A view of 1200 leaves (1200 - 780) / 2 = 210 on the left. In a view of 600 the column keeps its
// 780 and starts at 0, so the content is wider than the view. The content height is 14 + 582 + 12
// = 608.
TEST(EditorScreenGeometry, CentresTheColumnInViewsWiderThanItAndPadsItAboveAndBelow) {
    struct Case {
        double viewWidth;
        Rect column;
        Size content;
    };
    // The narrowest view the editor gets is its own width; the widest here is the larger test screen.
    const std::vector<Case> cases = {
        {780, {0, 14, 780, 582}, {780, 608}},
        {1200, {210, 14, 780, 582}, {1200, 608}},
        {600, {0, 14, 780, 582}, {780, 608}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Geometry::column(c.viewWidth, 582), c.column) << c.viewWidth;
        EXPECT_EQ(Geometry::content(c.viewWidth, 582), c.content) << c.viewWidth;
    }
}

}  // namespace
}  // namespace velk
