/*
 * Builds keyboard models from single-key layers and checks how two layers are stored, looked up
 * and measured. The tests vary only a layer's name and width, then read the result back through
 * the model.
 */
#include "Core/Selection/KeyboardLayoutModel.hpp"

#include "Core/Keys/KeyboardConditions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace velk {
namespace {

// A layer of one row, a single key of the given width.
KeyLayerModel layerOfWidth(const std::string& name, double width) {
    KeyModel key(
        {.identifier = "space", .primaryLabel = "", .output = " ", .width = width, .keyType = KeyType::special});
    return KeyLayerModel(name, {KeyboardRow({key}, 1, std::nullopt, std::nullopt)}, KeyboardConfig{});
}

TEST(KeyboardLayoutModel, TwoLayersAreStoredAsUnshiftedAndShifted) {
    const KeyboardLayoutModel model(layerOfWidth("lower", 10), layerOfWidth("upper", 10),
                                    KeyboardConfig{.keyHeight = 40}, {});

    // The names are sorted first, so the comparison does not depend on the order layerNames()
    // returns.
    auto names = model.layerNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"shifted", "unshifted"}));
    EXPECT_EQ(model.defaultLayerName, "unshifted");
    ASSERT_NE(model.defaultLayer(), nullptr);
    // The lookup key and the layer's own name are separate: the layer found as "unshifted" still
    // calls itself "lower".
    EXPECT_EQ(model.defaultLayer()->name(), "lower");
    ASSERT_NE(model.layer("shifted"), nullptr);
    EXPECT_EQ(model.layer("shifted")->name(), "upper");
    EXPECT_EQ(model.layer("numbers"), nullptr);
    EXPECT_EQ(model.config.keyHeight, 40);
}

TEST(KeyboardLayoutModel, HeightBasisIsTheLargestOfAnyLayer) {
    const KeyboardConditions conditions;
    // The wider layer comes second here and first in the reversed model, so neither "take the
    // first" nor "take the last" gives 11.5 both times.
    const KeyboardLayoutModel model(layerOfWidth("a", 10), layerOfWidth("b", 11.5), KeyboardConfig{}, {});
    const KeyboardLayoutModel reversed(layerOfWidth("a", 11.5), layerOfWidth("b", 10), KeyboardConfig{}, {});
    // Without layers there is no width to compare, and the answer is 0.
    const KeyboardLayoutModel empty({}, "main", KeyboardConfig{}, {});

    EXPECT_EQ(model.heightBasisWidthUnits(conditions), 11.5);
    EXPECT_EQ(reversed.heightBasisWidthUnits(conditions), 11.5);
    EXPECT_EQ(empty.heightBasisWidthUnits(conditions), 0);
}

}  // namespace
}  // namespace velk
