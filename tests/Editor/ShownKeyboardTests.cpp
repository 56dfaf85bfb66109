/*
 * Checks the list of keyboards the editor can show: three touch devices and a desktop. The desktop
 * borrows the full size variant, so size alone cannot tell it from the largest device.
 */
#include "Editor/ShownKeyboard.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

namespace velk {
namespace {

TEST(ShownKeyboard, ListsTheTouchSizesSmallestFirstThenTheDesktop) {
    const auto& all = ShownKeyboard::allCases;
    ASSERT_EQ(all.size(), 4U);
    EXPECT_EQ(all[0], ShownKeyboard::device(KeyboardSize::compact));
    EXPECT_EQ(all[1], ShownKeyboard::device(KeyboardSize::midSize));
    EXPECT_EQ(all[2], ShownKeyboard::device(KeyboardSize::fullSize));
    EXPECT_EQ(all[3], ShownKeyboard::desktop());
    EXPECT_TRUE(all[3].isDesktop());

    // Four entries must survive in the set, so hashing and equality together have to keep the full
    // size device and the desktop apart.
    const std::unordered_set<ShownKeyboard> distinct(all.begin(), all.end());
    EXPECT_EQ(distinct.size(), 4U);
}

TEST(ShownKeyboard, TheDesktopIsLaidOutByTheFullSizeVariantYetIsNoDevice) {
    const auto fullSize = ShownKeyboard::device(KeyboardSize::fullSize);
    const auto desktop = ShownKeyboard::desktop();
    EXPECT_NE(fullSize, desktop);
    EXPECT_EQ(fullSize.size(), KeyboardSize::fullSize);
    EXPECT_EQ(desktop.size(), KeyboardSize::fullSize);
    // Callers that need a real device size get none here, although size() still answers with
    // fullSize.
    EXPECT_EQ(desktop.deviceSize(), std::nullopt);
    EXPECT_EQ(ShownKeyboard::device(KeyboardSize::compact).size(), KeyboardSize::compact);
}

}  // namespace
}  // namespace velk
