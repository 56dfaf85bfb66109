#include "Core/Swipe/SwipedWord.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

const std::string kick = "\U00010452", ash = "\U00010468", tot = "\U00010451";

TEST(SwipedWord, NeedsALeadingSpaceOnlyAfterSomethingThatEndsAWord) {
    struct Case {
        const char* name;
        std::string before;
        KeyboardType type;
        bool expected;
    };
    const Case cases[] = {
        {"after a word", "the" + kick, KeyboardType::defaultType, true},
        {"after a full stop", "end.", KeyboardType::defaultType, true},
        {"after a closing bracket", "(aside)", KeyboardType::other, true},
        {"in a search field", "the", KeyboardType::webSearch, true},
        {"at the start", "", KeyboardType::defaultType, false},
        {"after a space", "the ", KeyboardType::defaultType, false},
        {"after a line break", "the\n", KeyboardType::defaultType, false},
        {"after a no-break space", "the\u00A0", KeyboardType::defaultType, false},
        {"after an opening bracket", "(", KeyboardType::defaultType, false},
        {"after an opening curly quote", "said \u201C", KeyboardType::defaultType, false},
        {"in a web address", "example", KeyboardType::url, false},
        {"in an e-mail address", "name", KeyboardType::emailAddress, false},
        {"straight quote closing a word", "the\"", KeyboardType::defaultType, true},
        {"straight apostrophe after a letter", kick + "'", KeyboardType::defaultType, true},
        {"straight quote opening after a space", "said \"", KeyboardType::defaultType, false},
        {"straight quote alone", "'", KeyboardType::defaultType, false},
        {"emoji with a skin tone", "\U0001F44D\U0001F3FD", KeyboardType::defaultType, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SwipedWord::needsLeadingSpace(c.before, c.type), c.expected) << c.name;
    }
}

TEST(SwipedWord, ReplacementDeletesTheClustersOfTheInsertedReading) {
    // A letter with a combining mark is one cluster of two scalars.
    const SwipedWord swiped{kick + ash + "\u0301" + tot, {kick + ash + "\u0301" + tot, kick + tot}, "x"};
    EXPECT_EQ(swiped.replacement(kick + tot), (WordReplacement{3, kick + tot}));
}

TEST(SwipedWord, ChoosingKeepsTheCandidatesAndTakesTheNewContext) {
    const SwipedWord swiped{kick + ash, {kick + ash, kick + tot}, "a " + kick + ash};
    EXPECT_EQ(swiped.choosing(kick + tot, "a " + kick + tot),
              (SwipedWord{kick + tot, {kick + ash, kick + tot}, "a " + kick + tot}));
    EXPECT_EQ(swiped.choosing(kick + tot, std::nullopt), std::nullopt);
    EXPECT_EQ(swiped.choosing(kick + tot, "a " + kick + tot + " "), std::nullopt);
}

TEST(SwipedWordDeathTest, ChoosingAReadingOutsideTheCandidatesStops) {
    const SwipedWord swiped{kick + ash, {kick + ash}, kick + ash};
    EXPECT_DEATH((void)swiped.choosing(tot, tot), "not one of its candidates");
}

}  // namespace
}  // namespace velk
