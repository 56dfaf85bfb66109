/*
 * Checks that a user word keeps its stored spelling while its spelling and lookup key take the
 * plain apostrophe.
 */
#include "Wordmend/UserWord.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(UserWord, FoldsApostrophesButKeepsTheStoredSpelling) {
    const UserWord word("O\u2019Neill", "o\u02BCneill");
    EXPECT_EQ(word.storedSpelling, "O\u2019Neill");
    EXPECT_EQ(word.spelling, "O'Neill");
    EXPECT_EQ(word.lookupKey, "o'neill");
    EXPECT_TRUE(word.isSpelled("o\u2018neill"));
    EXPECT_TRUE(word.isSpelled("o'neill"));
    // The argument's case is not folded, so a capital O misses the key "o'neill".
    EXPECT_FALSE(word.isSpelled("O'Neill"));
    EXPECT_FALSE(word.isSpelled("oneill"));
}

}  // namespace
}  // namespace velk
