/*
 * Fixes the tuning constants of spelling correction and checks two functions beside them, the edit
 * budget by word length and the penalty for extra characters. A deliberate retuning must change
 * the expected numbers here as well.
 */
#include "Wordmend/SpellingTuning.hpp"

#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/SpellingCorrectionRule.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace velk {
namespace {

TEST(SpellingTuning, HoldsTheTunedWeightsAndLimits) {
    EXPECT_EQ(SpellingTuning::defaultMaxCorrections, 2);
    EXPECT_EQ(SpellingTuning::unknownFrequencyFloor, 2U);
    EXPECT_EQ(SpellingTuning::rootReentryMaximumParts, 24);
    EXPECT_EQ(SpellingTuning::rootReentrySeparator, " ");
    EXPECT_EQ(SpellingTuning::deletionEditWeight, 8.0);
    EXPECT_EQ(SpellingTuning::shiftLayerEditWeight, 1.5);
    EXPECT_EQ(SpellingTuning::separatorInsertionEditWeight, 0.25);
    EXPECT_EQ(SpellingTuning::insertionEditWeight, 4.5);
    EXPECT_EQ(SpellingTuning::transpositionEditWeight, 1.5);
    EXPECT_EQ(SpellingTuning::slipCompletionEditWeight, 2.0);
    // The logarithm is compared with a few units of rounding tolerance, unlike the literals around
    // it, which must match exactly.
    EXPECT_DOUBLE_EQ(SpellingTuning::userWordLogFrequency, std::log(1000.0));
    EXPECT_EQ(SpellingTuning::lengthPenaltyAtOneCharacter, 0.1);
    EXPECT_EQ(SpellingTuning::shavianLengthPenaltyExponent, 2.0);
    EXPECT_EQ(SpellingTuning::latinLengthPenaltyExponent, 2.0);
    EXPECT_EQ(SpellingCorrectionRule::baselineWeight, 3.0);
    // Copying into a vector compares contents and order, whatever container the constant uses.
    EXPECT_EQ(std::vector<std::string_view>(SpellingTuning::insertableSeparators.begin(),
                                            SpellingTuning::insertableSeparators.end()),
              (std::vector<std::string_view>{"'", "-", " "}));
    EXPECT_EQ(std::vector<std::string_view>(SpellingTuning::removableSeparators.begin(),
                                            SpellingTuning::removableSeparators.end()),
              (std::vector<std::string_view>{"-"}));
    EXPECT_EQ(
        std::u32string(std::begin(AutocompleteTrie::foldedApostrophes), std::end(AutocompleteTrie::foldedApostrophes)),
        U"\u2019\u2018\u201B\u02BC");
}

TEST(SpellingTuning, EditBudgetGrowsWithTheWord) {
    // The pairs sit around the steps: length 4 allows one edit and 5 allows two, 7 allows two and
    // 8 allows three, and at 20 the budget is still three.
    const std::vector<std::pair<int, int>> cases = {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 3}, {20, 3}};
    for (const auto& [length, budget] : cases) {
        EXPECT_EQ(SpellingTuning::editBudget(length), budget) << length;
    }
}

TEST(SpellingTuning, LengthPenaltyIsFreeUntilTheWordGrows) {
    EXPECT_EQ(SpellingTuning::lengthPenalty(0, 2.0), 0.0);
    // Without special handling of negative counts, squaring -3 would give a penalty of 0.9.
    EXPECT_EQ(SpellingTuning::lengthPenalty(-3, 2.0), 0.0);
    EXPECT_DOUBLE_EQ(SpellingTuning::lengthPenalty(1, 2.0), 0.1);
    EXPECT_DOUBLE_EQ(SpellingTuning::lengthPenalty(3, 2.0), 0.9);
    // A fractional exponent works too: 4^0.5 is 2, and 2 * 0.1 = 0.2.
    EXPECT_DOUBLE_EQ(SpellingTuning::lengthPenalty(4, 0.5), 0.2);
    // Exactly the power, however many characters and whatever the exponent.
    for (const double exponent : {SpellingTuning::latinLengthPenaltyExponent, 1.5, 3.0}) {
        for (int extra = 1; extra <= 100; ++extra) {
            // EXPECT_EQ demands an equal double, so a faster way to compute the power may not
            // differ even in the last bit.
            EXPECT_EQ(SpellingTuning::lengthPenalty(extra, exponent),
                      std::pow(static_cast<double>(extra), exponent) * SpellingTuning::lengthPenaltyAtOneCharacter)
                << extra << " " << exponent;
        }
    }
}

}  // namespace
}  // namespace velk
