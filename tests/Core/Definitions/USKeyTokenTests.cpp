/*
 * Checks that the US key tables agree with one another: base tokens, their shifted partners and
 * the rows they sit in.
 */
#include "Core/Definitions/USKeyToken.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velk {
namespace {

TEST(USKeyToken, TablesPairEveryBaseTokenWithItsShiftedPartner) {
    // 47 keys with two tokens each make 94. The rows hold 13 + 13 + 11 + 10 = 47.
    EXPECT_EQ(USKeyToken::base().size(), 47U);
    EXPECT_EQ(USKeyToken::all().size(), 94U);
    EXPECT_EQ(USKeyToken::baseOfShifted().size(), 47U);
    for (const auto& [base, shifted] : USKeyToken::shiftedOfBase()) {
        EXPECT_EQ(base.size(), 1U);
        // The two maps must be exact inverses, and no shifted token may also be a base token.
        EXPECT_EQ(USKeyToken::baseOfShifted().at(shifted), base);
        EXPECT_FALSE(USKeyToken::base().contains(shifted)) << shifted;
    }
    struct Case {
        std::string base;
        std::string shifted;
        int row;
    };
    const Case cases[] = {
        {"`", "~", 0}, {"=", "+", 0},  {"q", "Q", 1}, {"\\", "|", 1},
        {"a", "A", 2}, {"'", "\"", 2}, {"z", "Z", 3}, {"/", "?", 3},
    };
    for (const auto& [base, shifted, row] : cases) {
        EXPECT_EQ(USKeyToken::shiftedOfBase().at(base), shifted);
        EXPECT_EQ(USKeyToken::rowOfBase().at(base), row);
    }
    // Row 2 is the nine letters a to l plus ; and ', and row 3 is z to m plus three punctuation
    // keys.
    EXPECT_EQ(USKeyToken::rows()[2].base.size(), 11U);
    EXPECT_EQ(USKeyToken::rows()[3].shifted.size(), 10U);
}

}  // namespace
}  // namespace velk
