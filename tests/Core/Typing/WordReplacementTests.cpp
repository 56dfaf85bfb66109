#include "Core/Typing/WordReplacement.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(WordReplacement, LeavesUnchangedOnlyWhenTheLastClustersAreExactlyTheInsert) {
    struct Case {
        const char* text;
        std::size_t count;
        const char* insert;
        bool unchanged;
    };
    const Case cases[] = {
        {"\U00010452\U00010468\U00010451", 2, "\U00010468\U00010451", true},
        {"\U00010452\U00010468\U00010451", 2, "\U00010451", false},
        // Fewer clusters than the count: the edit would delete more than the insert, even if equal.
        {"\U00010451", 2, "\U00010451", false},
        {"", 0, "", true},
        {"word", 0, "", true},
        {"word", 0, "s", false},
        // One cluster of several scalars.
        {"ok \U0001F44D\U0001F3FD", 1, "\U0001F44D\U0001F3FD", true},
        // Precomposed and decomposed forms differ scalar for scalar.
        {"caf\u00E9", 1, "e\u0301", false},
        {"cafe\u0301", 1, "\u00E9", false},
        {"cafe\u0301", 1, "e\u0301", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordReplacement({c.count, c.insert}).leavesUnchanged(c.text), c.unchanged)
            << c.text << " count " << c.count << " insert " << c.insert;
    }
}

}  // namespace
}  // namespace velk
