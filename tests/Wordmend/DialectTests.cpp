/*
 * Checks that raw values 0 to 2 become dialects while 3 and 255 give nothing, and how a bit mask
 * decides which dialects an entry serves.
 */
#include "Wordmend/Dialect.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(Dialect, ReadsTheFileTags) {
    EXPECT_EQ(dialectFromRawValue(0), Dialect::universal);
    EXPECT_EQ(dialectFromRawValue(1), Dialect::gb);
    EXPECT_EQ(dialectFromRawValue(2), Dialect::us);
    EXPECT_EQ(dialectFromRawValue(3), std::nullopt);
    EXPECT_EQ(dialectFromRawValue(255), std::nullopt);
    EXPECT_EQ(toString(Dialect::universal), "universal");
    EXPECT_EQ(toString(Dialect::us), "us");
}

TEST(Dialect, UniversalEntriesServeEveryDialect) {
    EXPECT_TRUE(maskServes(1, Dialect::gb));
    EXPECT_TRUE(maskServes(1, Dialect::us));
    EXPECT_TRUE(maskServes(2, Dialect::gb));
    EXPECT_FALSE(maskServes(2, Dialect::us));
    // Mask 6 holds bits 1 and 2, for gb and us, but not bit 0, so it does not serve universal.
    EXPECT_FALSE(maskServes(6, Dialect::universal));
    EXPECT_FALSE(maskServes(0, Dialect::gb));
}

}  // namespace
}  // namespace velk
