/*
 * Checks the rules of a swiped word as plain values, without a text field. They decide whether a
 * space goes before it, how much a replacement deletes, and how long its candidates are offered. A
 * SwipedWord ties a reading to its candidates and to the exact text before the caret: make() and
 * choosing() return nothing when that text is missing or does not end with the reading, and
 * isLive() fails once it changes. A reading outside the candidates is a programming error and
 * stops the process.
 */
#include "Core/Swipe/SwipedWord.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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
    // A straight quote looks the same at both ends, so the character before it decides: after a
    // letter it closes a word and a space is needed, after a space or at the start it opens one.
    // The emoji is two scalars but one character, and it ends a word as a whole.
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
    // The four scalars form three clusters, because the accent belongs to the letter before it, so
    // 3 is deleted and not 4. The context "x" does not end with the reading, which shows that
    // replacement() does not look at it.
    EXPECT_EQ(swiped.replacement(kick + tot), (WordReplacement{3, kick + tot}));
}

TEST(SwipedWord, ChoosingKeepsTheCandidatesAndTakesTheNewContext) {
    const SwipedWord swiped{kick + ash, {kick + ash, kick + tot}, "a " + kick + ash};
    EXPECT_EQ(swiped.choosing(kick + tot, "a " + kick + tot),
              (SwipedWord{kick + tot, {kick + ash, kick + tot}, "a " + kick + tot}));
    // Without a text, or with one that has a space after the reading, the new word cannot be
    // followed, so nothing is returned.
    EXPECT_EQ(swiped.choosing(kick + tot, std::nullopt), std::nullopt);
    EXPECT_EQ(swiped.choosing(kick + tot, "a " + kick + tot + " "), std::nullopt);
}

TEST(SwipedWord, IsMadeOnlyForATextThatEndsWithItAndStaysLiveWhileTheTextIsUnchanged) {
    const std::vector<std::string> readings = {kick + ash, kick + tot};
    EXPECT_EQ(SwipedWord::make(kick + ash, readings, std::nullopt), std::nullopt);
    // The text ends with another candidate, but it is the given reading that must stand at the
    // end.
    EXPECT_EQ(SwipedWord::make(kick + ash, readings, "a " + kick + tot), std::nullopt);
    const std::optional<SwipedWord> swiped = SwipedWord::make(kick + ash, readings, "a " + kick + ash);
    ASSERT_TRUE(swiped);
    EXPECT_EQ(*swiped, (SwipedWord{kick + ash, readings, "a " + kick + ash}));

    struct Case {
        const char* name;
        std::optional<std::string> before;
        bool live;
    };
    // The whole text counts, not just its ending: "b " before the same word is no longer the place
    // where it was swiped.
    const Case cases[] = {
        {"right after the commit", "a " + kick + ash, true},
        {"a character typed after it", "a " + kick + ash + tot, false},
        {"the same ending after other text", "b " + kick + ash, false},
        {"a client without text", std::nullopt, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(swiped->isLive(c.before), c.live) << c.name;
        // The candidates are offered exactly while the word is live; afterwards the answer is no
        // value, not an empty list.
        EXPECT_EQ(swiped->offeredCandidates(c.before),
                  c.live ? std::optional<std::vector<std::string>>(readings) : std::nullopt)
            << c.name;
    }
}

// The text does end with the reading, so its absence from the candidates is what stops the
// process. A mismatch in the text would only return nothing.
TEST(SwipedWordDeathTest, MakingOneWithoutItsReadingAmongTheCandidatesStops) {
    EXPECT_DEATH((void)SwipedWord::make(kick + ash, {kick + tot}, kick + ash), "without its own reading");
}

TEST(SwipedWordDeathTest, ChoosingAReadingOutsideTheCandidatesStops) {
    // The reading chosen below also serves as the new text, so the text check would pass and the
    // candidate check alone stops the call.
    const SwipedWord swiped{kick + ash, {kick + ash}, kick + ash};
    EXPECT_DEATH((void)swiped.choosing(tot, tot), "not one of its candidates");
}

}  // namespace
}  // namespace velk
