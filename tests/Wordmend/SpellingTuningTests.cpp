#include "Wordmend/SpellingTuning.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(SpellingTuning, EditBudgetGrowsWithTheWord) {
    const std::vector<std::pair<int, int>> cases = {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 3}, {20, 3}};
    for (const auto& [length, budget] : cases) {
        EXPECT_EQ(SpellingTuning::editBudget(length), budget) << length;
    }
}

TEST(SpellingTuning, LengthPenaltyIsFreeUntilTheWordGrows) {
    EXPECT_EQ(SpellingTuning::lengthPenalty(0, 2.0), 0.0);
    EXPECT_EQ(SpellingTuning::lengthPenalty(-3, 2.0), 0.0);
    EXPECT_DOUBLE_EQ(SpellingTuning::lengthPenalty(1, 2.0), 0.1);
    EXPECT_DOUBLE_EQ(SpellingTuning::lengthPenalty(3, 2.0), 0.9);
    EXPECT_DOUBLE_EQ(SpellingTuning::lengthPenalty(4, 0.5), 0.2);
}

}  // namespace
}  // namespace velk
