#include "Server/ClientPace.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

using RangeReplacement = ClientPace::RangeReplacement;

// A pace on a clock the test moves; it has read "ab" with the caret after it.
struct PaceFixture {
    double now = 100;
    ClientPace pace{[this] { return now; }};

    PaceFixture() { pace.read(u"ab", 2); }
};

TEST(ClientPace, TheFirstReadIsCurrentAndFollowsTheClient) {
    PaceFixture f;
    EXPECT_TRUE(f.pace.isCurrent());
    EXPECT_FALSE(f.pace.isBehind());
    EXPECT_EQ(f.pace.caret(), 2);
    EXPECT_EQ(f.pace.typed(), std::nullopt);
}

TEST(ClientPace, AReadIsCurrentWhenTheClientShowsTheKeyOrTheKeyIsOldEnough) {
    struct Case {
        const char* name;
        std::u16string inserted;
        std::u16string shown;
        std::size_t caret;
        double after;
        bool current;
        bool behind;
        std::ptrdiff_t expectedCaret;
    };
    const Case cases[] = {
        {"shows the key", u"c", u"abc", 3, 0.05, true, false, 3},
        {"not yet: the predicted caret stays", u"c", u"ab", 2, 0.05, false, true, 3},
        {"caret moved elsewhere", u"c", u"ab", 1, 0.05, false, false, 3},
        {"the text but not at the caret", u"c", u"abc", 2, 0.05, false, true, 3},
        {"old enough", u"c", u"ab", 2, 0.5, true, false, 2},
        {"a no-break space for a space", u"c ", u"abc\u00A0", 4, 0.05, true, false, 4},
        {"a space for a no-break space", u"c\u00A0", u"abc ", 4, 0.05, true, false, 4},
        {"shorter than the key's text", u"xyzw", u"ab", 6, 0.05, false, false, 6},
    };
    for (const Case& c : cases) {
        PaceFixture f;
        f.now += 1;
        f.pace.edited(u"", c.inserted, true);
        EXPECT_FALSE(f.pace.isCurrent()) << c.name;
        f.now += c.after;
        f.pace.read(c.shown, c.caret);
        EXPECT_EQ(f.pace.isCurrent(), c.current) << c.name;
        EXPECT_EQ(f.pace.isBehind(), c.behind) << c.name;
        EXPECT_EQ(f.pace.caret(), c.expectedCaret) << c.name;
        EXPECT_EQ(f.pace.rangeReplacement(), RangeReplacement::unknown) << c.name;
    }
}

TEST(ClientPace, AReplacementTellsWhetherTheClientHonoursRanges) {
    // The key replaced "b" by "B": a client that ignores the range shows "abB" with its caret after it.
    struct Case {
        const char* name;
        std::u16string shown;
        std::size_t caret;
        double after;
        RangeReplacement learned;
        bool current;
    };
    const Case cases[] = {
        {"honoured", u"aB", 2, 0.05, RangeReplacement::works, true},
        {"ignored", u"abB", 3, 0.05, RangeReplacement::ignored, false},
        {"ignored, found late", u"abB", 3, 0.6, RangeReplacement::ignored, true},
        {"not shown yet", u"ab", 2, 0.05, RangeReplacement::unknown, false},
        {"never shown", u"ab", 2, 0.5, RangeReplacement::unknown, true},
    };
    for (const Case& c : cases) {
        PaceFixture f;
        f.now += 1;
        f.pace.edited(u"b", u"B", true);
        EXPECT_EQ(f.pace.caret(), 2) << c.name;
        f.now += c.after;
        f.pace.read(c.shown, c.caret);
        EXPECT_EQ(f.pace.rangeReplacement(), c.learned) << c.name;
        EXPECT_EQ(f.pace.isCurrent(), c.current) << c.name;
    }
}

TEST(ClientPace, AnUndecidedProbeWaitsForALaterReadUntilTheTimeLimit) {
    for (const double later : {0.2, 0.6}) {
        PaceFixture f;
        f.pace.edited(u"b", u"B", true);
        f.now += 0.05;
        f.pace.read(u"ab", 2);
        EXPECT_TRUE(f.pace.isBehind());
        f.now += later;
        f.pace.read(u"ab", 2);
        f.pace.read(u"aB", 2);
        // Past the limit the undecided read dropped the probe, so showing the key decides nothing.
        EXPECT_EQ(f.pace.rangeReplacement(), later < 0.5 ? RangeReplacement::works : RangeReplacement::unknown)
            << later;
        EXPECT_TRUE(f.pace.isCurrent()) << later;
    }
}

TEST(ClientPace, AProbeFollowsTheKeysThatComeBeforeARead) {
    // After the replacement a Delete went back to the client: where ranges are ignored the client
    // deleted the "B" it had appended, and shows "ab" again.
    PaceFixture f;
    f.pace.edited(u"b", u"B", true);
    f.pace.edited(u"B", u"", false);
    f.now += 0.05;
    f.pace.read(u"ab", 2);
    EXPECT_EQ(f.pace.rangeReplacement(), RangeReplacement::ignored);

    // A client that honours ranges shows "a" after both keys.
    PaceFixture honouring;
    honouring.pace.edited(u"b", u"B", true);
    honouring.pace.edited(u"B", u"", false);
    honouring.pace.read(u"a", 1);
    EXPECT_EQ(honouring.pace.rangeReplacement(), RangeReplacement::works);
}

TEST(ClientPace, AKeyPassedBackWithoutPredictionIsNotCurrentUntilTheTimeLimit) {
    PaceFixture f;
    f.pace.edited(u"b", u"B", true);
    f.pace.keyPassedBack();
    EXPECT_EQ(f.pace.typed(), std::nullopt);

    struct Step {
        double after;
        std::u16string shown;
        std::size_t caret;
        bool current;
        bool behind;
    };
    const std::vector<Step> steps = {
        {0.1, u"abB", 3, false, false}, {0.1, u"a", 2, false, true}, {0.4, u"a", 1, true, false}};
    for (const Step& step : steps) {
        f.now += step.after;
        f.pace.read(step.shown, step.caret);
        EXPECT_EQ(f.pace.isCurrent(), step.current) << step.caret;
        EXPECT_EQ(f.pace.isBehind(), step.behind) << step.caret;
        // Nothing predicted, so the caret follows the client.
        EXPECT_EQ(f.pace.caret(), static_cast<std::ptrdiff_t>(step.caret));
    }
    // The probe went with the unpredicted key, so the text an ignored range would leave decided nothing.
    EXPECT_EQ(f.pace.rangeReplacement(), RangeReplacement::unknown);
}

TEST(ClientPace, AfterAnUnpredictedKeyTheCaretIsLearnedFromWhatIsTypedNotFromAReadTooSoon) {
    // Return went back to the client, and the next key came at once: the read for it shows the client as it
    // was before Return, "ab" with the caret after it. That key typed "x".
    struct Case {
        const char* name;
        std::u16string shown;
        std::size_t caret;
        bool current;
    };
    const Case cases[] = {
        {"the whole text, Return's line break in it", u"ab\nx", 4, true},
        {"only the caret's new line", u"x", 1, true},
        {"a client whose Return typed two line breaks", u"ab\n\nx", 5, true},
        {"still as before Return", u"ab", 2, false},
        {"the key's text where the caret stood before Return", u"ax", 2, false},
        {"another text", u"y", 1, false},
    };
    for (const Case& c : cases) {
        PaceFixture f;
        f.now += 1;
        f.pace.keyPassedBack();
        f.now += 0.01;
        f.pace.read(u"ab", 2);
        ASSERT_FALSE(f.pace.isCurrent()) << c.name;
        EXPECT_TRUE(f.pace.isBehind()) << c.name;
        f.pace.edited(u"", u"x", true);
        f.now += 0.05;
        f.pace.read(c.shown, c.caret);
        EXPECT_EQ(f.pace.isCurrent(), c.current) << c.name;
        if (!c.current) continue;
        // From the caret learned, the next key is predicted as any other.
        f.pace.edited(u"", u"y", true);
        f.now += 0.05;
        std::u16string after = c.shown + u"y";
        f.pace.read(after, c.caret + 1);
        EXPECT_TRUE(f.pace.isCurrent()) << c.name;
        EXPECT_EQ(f.pace.caret(), static_cast<std::ptrdiff_t>(c.caret + 1)) << c.name;
    }

    // What the keys since deleted no longer has to show; what they typed after the deletion does.
    PaceFixture f;
    f.now += 1;
    f.pace.keyPassedBack();
    f.pace.read(u"ab", 2);
    f.pace.edited(u"", u"xy", true);
    f.pace.edited(u"y", u"", false);
    f.now += 0.05;
    f.pace.read(u"x", 1);
    EXPECT_TRUE(f.pace.isCurrent());
}

TEST(ClientPace, ANewSessionIsCurrentAtOnceAndKeepsOnlyAnIgnoredRange) {
    struct Case {
        std::u16string shown;
        std::size_t caret;
        RangeReplacement learned;
        RangeReplacement afterSession;
    };
    const Case cases[] = {
        {u"aB", 2, RangeReplacement::works, RangeReplacement::unknown},
        {u"abB", 3, RangeReplacement::ignored, RangeReplacement::ignored},
    };
    for (const Case& c : cases) {
        PaceFixture f;
        f.pace.edited(u"b", u"B", true);
        f.pace.read(c.shown, c.caret);
        ASSERT_EQ(f.pace.rangeReplacement(), c.learned);

        f.pace.edited(u"", u"x", true);
        f.pace.beginSession();
        EXPECT_EQ(f.pace.rangeReplacement(), c.afterSession);
        f.pace.read(u"elsewhere", 40);
        EXPECT_TRUE(f.pace.isCurrent());
        EXPECT_EQ(f.pace.caret(), 40);
    }
}

}  // namespace
}  // namespace velk
