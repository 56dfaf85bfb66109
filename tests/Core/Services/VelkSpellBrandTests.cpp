/*
 * Checks that the product's website is exactly the expected address, without a trailing slash.
 */
#include "Core/Services/VelkSpellBrand.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(VelkSpellBrand, TheWebsiteIsThePublishersWithTheProductPath) {
    EXPECT_EQ(VelkSpellBrand::website(), "https://tarvo.io/velk-spell");
}

}  // namespace
}  // namespace velk
