/*
 * Checks the arithmetic that gives a panel its new frame when its size changes, and the test for
 * whether a size is a change at all. The first is a table of frames, each with the reason in its
 * name, the second compares an optional earlier size with a new one.
 */
#include "Windows/PanelFit.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

TEST(PanelFit, KeepsTheTopEdgeAndTheCentreInsideTheVisibleFrame) {
    // A screen left of and above the primary one, so that its origin is negative; y grows downward.
    const QRect visible(-1280, -200, 1280, 1000);
    struct Case {
        std::string name;
        QRect current;
        QSize size;
        // Without a value there is no screen to stay inside, and the frame is left where the top
        // edge and centre put it.
        std::optional<QRect> visibleFrame;
        QRect expected;
    };
    // For "past the right", the old centre is -450 + 200 = -250, so a width of 600 starts at -550
    // and ends at 50. The visible frame ends at 0, which moves the left edge to -600. With no
    // screen, the centre -700 less half of 1500 gives -1450, and nothing moves it.
    const std::vector<Case> cases = {
        {"taller: the top edge stays", {-900, 100, 400, 300}, {400, 500}, visible, {-900, 100, 400, 500}},
        {"wider: the centre stays", {-900, 100, 400, 300}, {600, 300}, visible, {-1000, 100, 600, 300}},
        {"narrower: the centre stays", {-900, 100, 400, 300}, {200, 300}, visible, {-800, 100, 200, 300}},
        {"past the bottom: moved up", {-900, 500, 400, 300}, {400, 400}, visible, {-900, 400, 400, 400}},
        {"past the left: moved right", {-1250, 100, 400, 300}, {600, 300}, visible, {-1280, 100, 600, 300}},
        {"past the right: moved left", {-450, 100, 400, 300}, {600, 300}, visible, {-600, 100, 600, 300}},
        {"above the top: moved down", {-900, -300, 400, 300}, {400, 300}, visible, {-900, -200, 400, 300}},
        {"wider than the frame: at its left", {-900, 100, 400, 300}, {1500, 300}, visible, {-1280, 100, 1500, 300}},
        {"taller than the frame: at its top", {-900, 100, 400, 300}, {400, 1200}, visible, {-900, -200, 400, 1200}},
        {"no screen: where the top and centre say",
         {-900, 100, 400, 300},
         {1500, 1200},
         std::nullopt,
         {-1450, 100, 1500, 1200}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PanelFit::frame(c.current, c.size, c.visibleFrame), c.expected) << c.name;
    }
}

TEST(PanelFit, OnlyANewSizeIsAChange) {
    EXPECT_TRUE(PanelFit::changes(std::nullopt, {400, 300})) << "the first fit";
    EXPECT_FALSE(PanelFit::changes(QSize(400, 300), {400, 300}));
    EXPECT_TRUE(PanelFit::changes(QSize(400, 300), {401, 300}));
    // Smaller counts as much as larger, and height as much as width.
    EXPECT_TRUE(PanelFit::changes(QSize(400, 300), {400, 299}));
}

}  // namespace
}  // namespace velk
