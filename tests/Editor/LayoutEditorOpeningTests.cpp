/*
 * Checks the small state object behind an opened editor: a details flag with observers, an
 * optional edit history to carry along, and a replaced mark that, once set, stays set.
 */
#include "Editor/LayoutEditorOpening.hpp"

#include "Core/Layouts/LayoutTemplateFixture.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace velk {
namespace {

TEST(LayoutEditorOpening, StartsNotReplacedWithoutHistoryAndStaysReplacedOnceMarked) {
    for (const bool details : {false, true}) {
        LayoutEditorOpening opening(details);
        EXPECT_EQ(opening.isShowingDetails(), details);
        EXPECT_FALSE(opening.isReplaced());
        EXPECT_EQ(opening.history(), std::nullopt);

        // Marked twice because a repeated announcement must not toggle the mark back.
        opening.layoutWillBeReplaced();
        opening.layoutWillBeReplaced();
        EXPECT_TRUE(opening.isReplaced());
    }
}

TEST(LayoutEditorOpening, CarriesAHistoryAndAnnouncesTheDetailsFlag) {
    LayoutEditorOpening opening(false);
    const EditHistory history(
        EditHistory::State{CustomLayoutEditor::copying(testing::fixtureTemplate(), std::nullopt), {}});
    opening.setHistory(history);
    EXPECT_EQ(opening.history(), history);

    int announced = 0;
    std::vector<bool> values;
    const Subscription willChange = opening.objectWillChange().subscribe([&] { ++announced; });
    const Subscription flag = opening.subscribeToIsShowingDetails([&](bool value) { values.push_back(value); });
    // Both calls change the value, false to true and back. Each must reach both observers once,
    // with the new value handed to the flag's observer in order.
    opening.setShowingDetails(true);
    opening.setShowingDetails(false);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace velk
