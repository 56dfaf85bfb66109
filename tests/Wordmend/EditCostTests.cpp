/*
 * Records edit costs in a map keyed by landing and checks which cost stays when two compete for
 * one key. Lower weight wins first, then fewer edits, then more typed endings, and a full tie
 * leaves the earlier record in place.
 */
#include "Wordmend/EditCost.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(EditCost, KeepsTheCheaperCostPerLanding) {
    struct Case {
        EditCost recorded;
        EditCost offered;
        bool replaces;
    };
    const std::vector<Case> cases = {
        {{1, 3.0, true, 0}, {2, 2.5, true, 0}, true},  // lower weight, whatever the edits
        {{1, 3.0, true, 0}, {1, 3.5, false, 3}, false},
        {{2, 3.0, true, 0}, {1, 3.0, true, 0}, true},    // equal weight: fewer edits
        {{1, 3.0, true, 0}, {1, 3.0, true, 1}, true},    // then more typed endings
        {{1, 3.0, true, 1}, {1, 3.0, false, 1}, false},  // a full tie keeps the first
    };
    Landing landing;
    landing.nodeIndex = 7;
    landing.spelledWord = "cat";
    for (const Case& c : cases) {
        LandingCosts landings;
        c.recorded.recordAsBest(landings, landing);
        // The offer comes second, so a case with replaces set to false proves that the map kept
        // its first entry instead of overwriting it.
        c.offered.recordAsBest(landings, landing);
        ASSERT_EQ(landings.size(), 1U);
        EXPECT_EQ(landings.at(landing), c.replaces ? c.offered : c.recorded)
            << c.offered.weight << " over " << c.recorded.weight;
    }
}

TEST(EditCost, RecordsDifferentLandingsApart) {
    Landing plain;
    plain.spelledWord = "cat";
    Landing signedZero = plain;
    // Negative zero compares equal to 0.0 but has different bits, so a hash made from the raw bits
    // could split this landing from plain.
    signedZero.committedLogFrequencySum = -0.0;
    Landing split = plain;
    split.completedPrefix = "the ";
    split.committedPartCount = 1;

    LandingCosts landings;
    for (const Landing& landing : {plain, signedZero, split}) {
        EditCost{}.recordAsBest(landings, landing);
    }
    EXPECT_EQ(landings.size(), 2U);  // -0.0 and 0.0 are one landing
}

}  // namespace
}  // namespace velk
