/*
 * Checks how a walk reads words out of a trie along a key trace: which words, in what order, at
 * what score, and whether a trace that grows key by key reads like the whole one. Tests turn a
 * string into samples with traceOf, pass trie and trace to a Walk, and compare the finished and
 * unfinished lists. A Walk carries state between calls (settled, readLength, hasGivenUp), so
 * comparisons use a new Walk on each side, while growth tests keep one Walk, extend one trace and
 * look up again with the same trie.
 */
#include "Wordmend/TraceWalk.hpp"

#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/FixtureTries.hpp"
#include "Wordmend/KeySequenceTrace.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::KeySequenceTrace;
using Walk = TraceWalk<KeySequenceTrace>;

// The ceiling is fixed when a walk is made, while the budget is passed to each look-up.
// ReadsAGrowingTraceAsTheWholeOne reads with budgets of 10, 3 and 20 under this one ceiling.
constexpr double ceiling = 20;
constexpr double budget = 10;

// Makes a new object on each call with the same words, so a test can tell a trie's identity from
// its content: the replaced-trie case passes a second fixtureTrie() and expects no words.
std::shared_ptr<const AutocompleteTrie> fixtureTrie() {
    auto trie = std::make_shared<AutocompleteTrie>(nullptr);
    // Frequencies set the rank, since a score is the natural log of the frequency less the weight
    // of the path: "a" starts from 5.30, "cat" from 4.61, "cart" from 3.91 and "at" from 3.40.
    // Changing one can reorder the expected lists below.
    trie->build({{"a", 200},
                 {"at", 30},
                 {"car", 80},
                 {"cart", 50},
                 {"cat", 100},
                 {"don't", 40},
                 {"re-do", 10},
                 {"ice cream", 5},
                 {"ice", 60},
                 {"\u00B7bob", 20}});
    return trie;
}

// Makes one sample of each char, so keys must be ASCII: a character of several UTF-8 bytes would
// be split into several samples.
KeySequenceTrace traceOf(const std::string& keys) {
    std::vector<std::string> samples;
    for (const char key : keys) {
        samples.emplace_back(1, key);
    }
    return KeySequenceTrace(std::move(samples));
}

std::vector<std::string> words(const std::vector<SpellingCorrection>& results) {
    std::vector<std::string> found;
    for (const SpellingCorrection& result : results) {
        found.push_back(result.word);
    }
    return found;
}

// Finds a word by name, so that a test of its score does not also depend on its place in the list.
double scoreOf(const std::vector<SpellingCorrection>& results, const std::string& word) {
    for (const SpellingCorrection& result : results) {
        if (result.word == word) {
            return result.score;
        }
    }
    ADD_FAILURE() << word << " was not read";
    // ADD_FAILURE does not leave the function, so a value is still needed. NAN equals nothing, so
    // the caller's comparison fails as well.
    return NAN;
}

// The words are listed best first, and the comparison covers their order. For "cart" the scores
// are 3.91, then 4.61 - 1 = 3.61 for "cat", then 3.40 - 2 = 1.40 for "at".
TEST(TraceWalk, ReadsTheWordsATraceSpells) {
    struct Case {
        std::string keys;
        std::vector<std::string> finished;
    };
    // In the row for "at", the shorter "a" comes second although it is far more frequent: 3.40
    // stands against 5.30 less the touch-down weight, so the order holds only while that weight is
    // above 1.90.
    const std::vector<Case> cases = {
        {"cat", {"cat", "at"}},           // "at" skips the c for 1
        {"cart", {"cart", "cat", "at"}},  // "cat" skips the r, "at" the c and the r
        {"dont", {"don't"}},              // the apostrophe is passed without a key
        {"redo", {"re-do"}},              // so is the hyphen
        {"bob", {"\u00B7bob"}},           // a name is read without drawing the namer dot
        {"icecream", {}},                 // a word holding a space is never read
        {"at", {"at", "a"}},              // a one-letter word at touch-down, at its overrun weight
        {"zzz", {}},                      // keys the trie has no letters for
    };
    const auto trie = fixtureTrie();
    for (const Case& c : cases) {
        Walk walk(ceiling, 100000);
        const Walk::Readings readings = walk.lookUpFinishedAndUnfinished(trie, traceOf(c.keys), budget, 10, {}, {});
        EXPECT_EQ(words(readings.finished), c.finished) << c.keys;
        // A walk that gave up also returns empty lists, so the flag shows that the rows expecting
        // no words are empty because of the reading and not because of the state limit.
        EXPECT_FALSE(walk.hasGivenUp) << c.keys;
    }
}

// An ending can be read under a stem only where the trie's dialect prices it there, so each row
// makes its trie for its own dialect. "walk" checks that the stem itself still reads as a plain
// word.
TEST(TraceWalk, ReadsGraftedEndingsPricedInTheDialect) {
    struct Case {
        Dialect dialect;
        std::string keys;
        std::vector<std::string> finished;
    };
    const std::vector<Case> cases = {
        {Dialect::gb, "walking", {"walking"}},
        {Dialect::gb, "talking", {}},  // the ending is priced under "talk" only in American English
        {Dialect::us, "talking", {"talking"}},
        {Dialect::gb, "walk", {"walk"}},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<const AutocompleteTrie> trie = testing::graftedTrie(c.dialect);
        Walk walk(ceiling, 100000);
        const Walk::Readings readings = walk.lookUpFinishedAndUnfinished(trie, traceOf(c.keys), budget, 10, {}, {});
        EXPECT_EQ(words(readings.finished), c.finished) << c.keys;
    }
    const std::shared_ptr<const AutocompleteTrie> trie = testing::graftedTrie();
    Walk walk(ceiling, 100000);
    const Walk::Readings readings = walk.lookUpFinishedAndUnfinished(trie, traceOf("walkin"), budget, 10, {}, {});
    // A place inside an ending has no completions of its own.
    EXPECT_TRUE(readings.unfinished.empty());
    Walk whole(ceiling, 100000);
    const Walk::Readings walking = whole.lookUpFinishedAndUnfinished(trie, traceOf("walking"), budget, 10, {}, {});
    // "walking" is spelled key for key, so no weight comes off. The price is already a logarithm
    // and stands as the score, where a plain word would take the log of its frequency.
    EXPECT_DOUBLE_EQ(scoreOf(walking.finished, "walking"), 3.0);  // the mount's price
}

TEST(TraceWalk, ScoresLogFrequencyLessWeightWithoutLengthPenalty) {
    const auto trie = fixtureTrie();
    Walk walk(ceiling, 100000);
    const Walk::Readings readings = walk.lookUpFinishedAndUnfinished(trie, traceOf("cart"), budget, 10, {}, {});
    EXPECT_DOUBLE_EQ(scoreOf(readings.finished, "cart"), std::log(50.0));
    // "cat" passes over the r of "cart" and pays one skip: 4.61 - 1 = 3.61.
    EXPECT_DOUBLE_EQ(scoreOf(readings.finished, "cat"), std::log(100.0) - KeySequenceTrace::skipWeight);

    Walk separated(ceiling, 100000);
    const Walk::Readings dont = separated.lookUpFinishedAndUnfinished(trie, traceOf("dont"), budget, 10, {}, {});
    // Passing the apostrophe without a key costs 0.25, even though each key matched a letter: ln
    // 40 = 3.69 becomes 3.44.
    EXPECT_DOUBLE_EQ(scoreOf(dont.finished, "don't"), std::log(40.0) - 0.25);

    Walk touchDown(ceiling, 100000);
    const Walk::Readings at = touchDown.lookUpFinishedAndUnfinished(trie, traceOf("at"), budget, 10, {}, {});
    // "a" ends on the first sample. The touch-down weight is all that comes off, with no separate
    // skip for the t that follows.
    EXPECT_DOUBLE_EQ(scoreOf(at.finished, "a"), std::log(200.0) - KeySequenceTrace::touchDownCompletionWeight);
}

// A finished reading ends a word at the last key, while an unfinished one may go on from there to
// longer words. With "ca" typed, "cat" is therefore found only among the unfinished.
TEST(TraceWalk, UnfinishedReadingsCompleteThePlacesReached) {
    const auto trie = fixtureTrie();
    Walk walk(ceiling, 100000);
    const Walk::Readings readings = walk.lookUpFinishedAndUnfinished(trie, traceOf("ca"), budget, 10, {}, {});
    EXPECT_EQ(words(readings.finished), (std::vector<std::string>{"a"}));  // "ca" is no word
    const std::vector<std::string> unfinished = words(readings.unfinished);
    // Only membership is checked, so the order and further completions such as "cart" are left
    // open.
    for (const std::string word : {"cat", "car"}) {
        EXPECT_NE(std::ranges::find(unfinished, word), unfinished.end()) << word;
    }
    // A long completion scores its log frequency less the weight, with no penalty for its length.
    EXPECT_DOUBLE_EQ(scoreOf(readings.unfinished, "cat"), std::log(100.0));
    Walk again(ceiling, 100000);
    // The flag of lookUp chooses the list: true gives the unfinished readings, false the finished
    // ones. Each call has its own walk, so neither builds on states left by an earlier one.
    EXPECT_EQ(again.lookUp(trie, traceOf("ca"), budget, 10, true, {}, {}), readings.unfinished);
    Walk finishedOnly(ceiling, 100000);
    EXPECT_EQ(finishedOnly.lookUp(trie, traceOf("ca"), budget, 10, false, {}, {}), readings.finished);
}

TEST(TraceWalk, ContinuesFromSettledStatesAsTheTraceGrows) {
    const auto trie = fixtureTrie();
    KeySequenceTrace growing = traceOf("ca");
    Walk walk(ceiling, 100000);
    (void)walk.lookUpFinishedAndUnfinished(trie, growing, budget, 10, {}, {});
    // Both sizes are noted before the trace grows, because the next look-up appends to the same
    // walk. Entries of settled from positionsAfterFirst on are then the new ones.
    const int statesAfterFirst = walk.settledStateCount;
    const std::size_t positionsAfterFirst = walk.settled.size();
    // The newest sample is not settled yet, so readLength is one less than the number of samples:
    // 1 for "ca", and 3 once the trace is "cart".
    EXPECT_EQ(walk.readLength, 1);

    // Two samples are added before one look-up, so the walk has to catch up over more than one
    // step at a time.
    growing.extend("r");
    growing.extend("t");
    const Walk::Readings grown = walk.lookUpFinishedAndUnfinished(trie, growing, budget, 10, {}, {});
    EXPECT_EQ(walk.readLength, 3);
    // Only states at the newly settled samples joined; none of the first call's was recorded again.
    for (std::size_t i = positionsAfterFirst; i < walk.settled.size(); ++i) {
        EXPECT_GE(walk.settled[i].position, 1);
    }
    EXPECT_GT(walk.settledStateCount, statesAfterFirst);

    // A new walk over the finished trace is the reference. Kept states may save work but must not
    // change a result.
    Walk fresh(ceiling, 100000);
    const Walk::Readings whole = fresh.lookUpFinishedAndUnfinished(trie, traceOf("cart"), budget, 10, {}, {});
    EXPECT_EQ(grown.finished, whole.finished);
    EXPECT_EQ(grown.unfinished, whole.unfinished);
}

TEST(TraceWalk, ReadsAGrowingTraceAsTheWholeOne) {
    // Each read walks on only from the kept states it can still afford, lightest first; reading after every
    // key must still end where one read of the whole trace does.
    const std::vector<std::string> traces = {"cart", "caart", "cxrt", "acat", "donnt", "reedo", "bobb", "icecream",
                                             // "cat" at the ceiling, over steps that take all of it
                                             "xxc" + std::string(18, 'x') + "at", "xc" + std::string(19, 'x') + "at"};
    const auto trie = fixtureTrie();
    for (const std::string& keys : traces) {
        // A budget below the ceiling leaves kept states that one read cannot afford, while a
        // budget equal to the ceiling leaves no such margin.
        for (const double readBudget : {budget, 3.0, ceiling}) {
            // Growth starts from two samples, since a gesture of one sample is not read at all.
            KeySequenceTrace growing = traceOf(keys.substr(0, 2));
            Walk walk(ceiling, 100000);
            Walk::Readings grown = walk.lookUpFinishedAndUnfinished(trie, growing, readBudget, 10, {}, {});
            for (std::size_t length = 3; length <= keys.size(); ++length) {
                // Appends the key that brings the trace to this length: for "cart", length 3 adds
                // "r" and length 4 adds "t". The look-up after it matters for the states it
                // leaves, as only the last reading is compared.
                growing.extend(keys.substr(length - 1, 1));
                grown = walk.lookUpFinishedAndUnfinished(trie, growing, readBudget, 10, {}, {});
            }
            Walk fresh(ceiling, 100000);
            const Walk::Readings whole = fresh.lookUpFinishedAndUnfinished(trie, traceOf(keys), readBudget, 10, {}, {});
            EXPECT_EQ(grown.finished, whole.finished) << keys << " " << readBudget;
            EXPECT_EQ(grown.unfinished, whole.unfinished) << keys << " " << readBudget;
        }
    }
}

TEST(TraceWalk, GivesUpForTheGestureOnceTheStateLimitIsReached) {
    const auto trie = fixtureTrie();
    KeySequenceTrace growing = traceOf("ca");
    // The second argument is the limit on states. Three are too few even for "ca", so the first
    // look-up already gives up.
    Walk walk(ceiling, 3);
    const Walk::Readings first = walk.lookUpFinishedAndUnfinished(trie, growing, budget, 10, {}, {});
    EXPECT_TRUE(walk.hasGivenUp);
    EXPECT_TRUE(first.finished.empty() && first.unfinished.empty());
    // Giving up also empties what had been kept, so a long gesture does not hold on to states it
    // will not use.
    EXPECT_TRUE(walk.settled.empty());
    EXPECT_EQ(walk.settledStateCount, 0);
    growing.extend("t");
    // The emptied state must not be taken for a fresh start: the walk stays given up although the
    // gesture has grown.
    const Walk::Readings later = walk.lookUpFinishedAndUnfinished(trie, growing, budget, 10, {}, {});
    EXPECT_TRUE(later.finished.empty() && later.unfinished.empty());
}

TEST(TraceWalk, DegenerateGesturesAndTriesGiveNoWords) {
    const auto trie = fixtureTrie();
    {
        SCOPED_TRACE("one sample");
        Walk walk(ceiling, 100000);
        const Walk::Readings readings = walk.lookUpFinishedAndUnfinished(trie, traceOf("c"), budget, 10, {}, {});
        EXPECT_TRUE(readings.finished.empty() && readings.unfinished.empty());
        EXPECT_EQ(walk.readLength, 0);  // the walk starts afresh once the gesture has moved
        // The same walk is used again on purpose: a read of one sample must leave nothing behind
        // that spoils the next.
        EXPECT_FALSE(walk.lookUpFinishedAndUnfinished(trie, traceOf("cat"), budget, 10, {}, {}).finished.empty());
    }
    {
        SCOPED_TRACE("no samples");
        Walk walk(ceiling, 100000);
        EXPECT_TRUE(walk.lookUp(trie, KeySequenceTrace({}), budget, 10, true, {}, {}).empty());
    }
    {
        SCOPED_TRACE("unbuilt trie");
        Walk walk(ceiling, 100000);
        // This trie exists but build was never called on it. It must read like the null pointer in
        // the check after it, with an empty answer.
        const auto unbuilt = std::make_shared<const AutocompleteTrie>(nullptr);
        EXPECT_TRUE(walk.lookUp(unbuilt, traceOf("cat"), budget, 10, true, {}, {}).empty());
        EXPECT_TRUE(walk.lookUp(nullptr, traceOf("cat"), budget, 10, true, {}, {}).empty());
    }
    {
        SCOPED_TRACE("trie replaced during the gesture");
        Walk walk(ceiling, 100000);
        KeySequenceTrace growing = traceOf("ca");
        (void)walk.lookUp(trie, growing, budget, 10, true, {}, {});
        growing.extend("t");
        // The second trie holds the same words, so the empty answer comes from its being another
        // object. States kept from one trie mean nothing in another.
        EXPECT_TRUE(walk.lookUp(fixtureTrie(), growing, budget, 10, false, {}, {}).empty());
        EXPECT_EQ(walk.readLength, 1);  // left as it was
        // The refused call did no harm: with the first trie again, the walk goes on from "ca" and
        // reads "cat" in full.
        EXPECT_EQ(words(walk.lookUp(trie, growing, budget, 10, false, {}, {})),
                  (std::vector<std::string>{"cat", "at"}));
    }
    {
        SCOPED_TRACE("trie gone during the gesture");
        Walk walk(ceiling, 100000);
        KeySequenceTrace growing = traceOf("ca");
        auto shortLived = fixtureTrie();
        (void)walk.lookUp(shortLived, growing, budget, 10, true, {}, {});
        // Drops the test's own pointer before a second trie is made. The walk must still refuse
        // the newcomer, even if it should take the place of the old one in memory.
        shortLived.reset();
        growing.extend("t");
        EXPECT_TRUE(walk.lookUp(fixtureTrie(), growing, budget, 10, false, {}, {}).empty());
    }
}

TEST(TraceWalk, ReadsUserWordsTheTraceSpellsToTheEnd) {
    const auto trie = fixtureTrie();
    // One word for each rule: "zap" is read by skipping the x, "zip" has an i that no key gives,
    // and "za" ends before the last key.
    const std::vector<UserWord> userWords = {UserWord("zap", "zap"), UserWord("zip", "zip"), UserWord("za", "za")};
    Walk walk(ceiling, 100000);
    const Walk::Readings readings = walk.lookUpFinishedAndUnfinished(trie, traceOf("zaxp"), budget, 10, {}, userWords);
    EXPECT_EQ(words(readings.finished), (std::vector<std::string>{"zap"}));  // "za" does not end at the end
    // A user word scores as if its frequency were 1000: ln 1000 = 6.91, less one skip, gives 5.91.
    EXPECT_DOUBLE_EQ(scoreOf(readings.finished, "zap"), std::log(1000.0) - KeySequenceTrace::skipWeight);
}

TEST(TraceWalk, RanksTheSameWhenOnlyTheLeadingCandidatesAreRanked) {
    // Without a context the walk ranks only the candidates that can reach the first results; a context that
    // lifts no word ranks them all, so both must read alike at every limit.
    const CorrectionSearch::ContextMultiplier liftsNothing = [](const std::string&) { return 1.0; };
    const std::vector<std::string> traces = {"cat",  "cart", "ca",   "c",   "at",  "crat",
                                             "caat", "dont", "redo", "bob", "catr"};
    const std::vector<std::shared_ptr<const AutocompleteTrie>> tries = {fixtureTrie(), testing::graftedTrie()};
    const std::vector<std::string> graftedTraces = {"walk", "walkin", "walking", "wlking", "talking"};
    for (std::size_t t = 0; t < tries.size(); ++t) {
        // Each trie has its own traces, chosen by index, because the grafted words are not in the
        // fixture trie.
        for (const std::string& keys : t == 0 ? traces : graftedTraces) {
            // Small limits matter most here, since the fewer results are asked for, the more
            // candidates the walk may leave unranked.
            for (int limit = 1; limit <= 4; ++limit) {
                Walk cut(ceiling, 100000);
                Walk whole(ceiling, 100000);
                const Walk::Readings read =
                    cut.lookUpFinishedAndUnfinished(tries[t], traceOf(keys), budget, limit, {}, {});
                const Walk::Readings all =
                    whole.lookUpFinishedAndUnfinished(tries[t], traceOf(keys), budget, limit, liftsNothing, {});
                EXPECT_EQ(read.finished, all.finished) << keys << " " << limit;
                EXPECT_EQ(read.unfinished, all.unfinished) << keys << " " << limit;
                Walk single(ceiling, 100000);
                // A look-up for one list must make the same cut as the call that returns both, so
                // it too is held against the full ranking.
                EXPECT_EQ(single.lookUp(tries[t], traceOf(keys), budget, limit, true, {}, {}), all.unfinished) << keys;
            }
        }
    }
}

TEST(TraceWalk, AppliesTheContextAndTheLimit) {
    const auto trie = fixtureTrie();
    Walk walk(ceiling, 100000);
    const CorrectionSearch::ContextMultiplier boostAt = [](const std::string& word) {
        return word == "at" ? 1000.0 : 1.0;
    };
    // Without the context "cat" leads with 4.61 against 2.40 for "at". With a limit of one, "at"
    // can appear only if the multiplier is applied before the list is cut.
    const Walk::Readings readings = walk.lookUpFinishedAndUnfinished(trie, traceOf("cat"), budget, 1, boostAt, {});
    EXPECT_EQ(words(readings.finished), (std::vector<std::string>{"at"}));
    EXPECT_EQ(readings.unfinished.size(), 1u);
}

}  // namespace
}  // namespace velk
