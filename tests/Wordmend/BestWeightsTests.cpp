/*
 * Checks a map that keeps the lowest weight recorded for each key and reports whether a record
 * changed anything. A new key or a strictly lower weight succeeds, an equal or higher one is
 * refused, and an improved key keeps the place it was first given.
 */
#include "Wordmend/BestWeights.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velk {
namespace {

TEST(BestWeights, KeepsTheLowestWeightPerKey) {
    struct Record {
        int key;
        double weight;
        bool succeeds;
    };
    const std::vector<Record> records = {
        {7, 2.0, true},   // new
        {7, 2.0, false},  // not strictly lower
        {7, 3.0, false}, {7, 1.5, true}, {3, 9.0, true}, {7, 1.5, false}, {3, -1.0, true},
    };
    BestWeights<int> weights;
    for (const Record& record : records) {
        EXPECT_EQ(weights.record(record.key, record.weight), record.succeeds) << record.key << " " << record.weight;
    }
    const std::vector<std::pair<int, double>> kept(weights.begin(), weights.end());
    EXPECT_EQ(kept, (std::vector<std::pair<int, double>>{{7, 1.5}, {3, -1.0}}));  // in the order first recorded
}

TEST(BestWeights, GrowsWithoutLosingEntries) {
    BestWeights<std::string> weights(4);
    for (int i = 0; i < 5000; ++i) {
        ASSERT_TRUE(weights.record(std::to_string(i), i));
    }
    EXPECT_EQ(weights.size(), 5000u);
    for (int i = 0; i < 5000; ++i) {
        EXPECT_FALSE(weights.record(std::to_string(i), i)) << i;
        EXPECT_TRUE(weights.record(std::to_string(i), i - 0.5)) << i;
    }
    EXPECT_EQ(weights.size(), 5000u);
    // Key "0" came first and was lowered from 0 to 0 - 0.5, so it must still lead after 5000
    // insertions and 5000 improvements.
    EXPECT_EQ(weights.begin()->second, -0.5);
    EXPECT_TRUE(BestWeights<int>().empty());
}

}  // namespace
}  // namespace velk
