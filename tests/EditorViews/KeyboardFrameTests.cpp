#include "EditorViews/KeyboardFrame.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace velk {
namespace {

TEST(KeyboardFrame, KeepsItsAspectRatioWithinTheRoomAndItsLeastWidth) {
    struct Case {
        double leastWidth, available;
        std::optional<double> proposedHeight;
        Size size;
    };
    const std::vector<Case> cases = {
        {250, 720, 100, {300, 100}},           // squeezed by the height
        {400, 720, 100, {400, 400.0 / 3}},     // but no narrower than the least width
        {250, 720, std::nullopt, {600, 200}},  // unconstrained: as drawn
        {250, 500, std::nullopt, {500, 200}},  // wider than the room: cut to it, the height kept
        {250, 720, 400, {600, 200}},           // a taller offer never widens it
    };
    for (const Case& c : cases) {
        const KeyboardFrame frame{
            {.aspectRatio = 3, .width = 600, .leastWidth = c.leastWidth, .available = c.available}};
        const Size size = frame.size(c.proposedHeight);
        EXPECT_DOUBLE_EQ(size.width, c.size.width) << c.leastWidth << " " << c.available;
        EXPECT_DOUBLE_EQ(size.height, c.size.height) << c.leastWidth << " " << c.available;
    }
}

}  // namespace
}  // namespace velk
