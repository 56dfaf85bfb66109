/*
 * Turns finger paths into samples, letter weights and words, and checks each against values worked
 * out by hand on a small row of keys, then against words from a real trie on generated layouts. A
 * path's first point is the touch-down and each later one goes through extend, which lengthens the
 * trace. The trace then prices where a single letter can be read next, and a TraceWalk chains
 * those advances along a trie to spell whole words within the trace's weight budget. Lengths are
 * priced in key widths, and expected weights are divided by the noise scale.
 */
#include "Core/Swipe/GestureTrace.hpp"

#include "Platform/Foundation/Text.hpp"
#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/TraceWalk.hpp"
#include "support/GeneratedData.hpp"
#include "support/LaidOutKeyboard.hpp"
#include "support/ScatteredSwipe.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace velk {
namespace {

using Walk = TraceWalk<GestureTrace>;
using Advances = std::vector<TraceAdvance<GesturePosition>>;

const std::string peep = "\U00010450", tot = "\U00010451", kick = "\U00010452", fee = "\U00010453";
// gag has a key in the map that is given no frame, and roar has no key at all. Neither can be
// reached by the finger, so both can only be skipped, roar for 1.5 and gag for 3.0 before scaling.
const std::string gag = "\U0001045C", roar = "\U0001046E";
const std::string array = "\U0001047C";  // peep + tot on these keys
const std::string are = "\U00010478";    // array + kick

constexpr double noise = GestureTrace::noiseScale;
constexpr double wide = 1000;  // a limit that drops no advance

// Four keys in a row, 30 points wide, centred at x = 15, 45, 75 and 105, and a fifth not laid out.
struct Row {
    SwipeKeyMap keyMap;
    // Its key width of 30 points makes the sampling step, a third of a key, exactly 10 points,
    // which is why the sample positions expected below are round numbers.
    SwipeKeyGeometry geometry;
};

Row row() {
    std::vector<KeyModel> keys;
    for (const auto& [identifier, letter] : std::vector<std::pair<std::string, std::string>>{
             {"a", peep}, {"b", tot}, {"c", kick}, {"d", fee}, {"e", gag}}) {
        keys.emplace_back(KeyModel::Arguments{.identifier = identifier, .primaryLabel = letter});
    }
    // are is spelled through array, itself a ligature, so its one route runs over three keys: a,
    // b, then c.
    SwipeKeyMap keyMap(keys, SwipeKeyMap::Ligatures{{array, {{peep, tot}}}, {are, {{array, kick}}}});
    std::vector<SwipeKeyMap::LaidOutKey> laidOut;
    // Stops before the fifth key, which stays in the map but has no place a finger could touch.
    for (std::size_t index = 0; index < 4; ++index) {
        laidOut.push_back({keys[index], {30.0 * static_cast<double>(index), 0, 30, 30}});
    }
    // The geometry has to be taken while keyMap still holds its keys, since the return below moves
    // the map away.
    SwipeKeyGeometry geometry = keyMap.geometry(laidOut);
    return {std::move(keyMap), std::move(geometry)};
}

constexpr Point a{15, 15}, b{45, 15}, c{75, 15}, d{105, 15};
// Indices into the map, which numbers letter keys in the order first met, so they follow the list
// in row().
constexpr int keyA = 0, keyB = 1, keyC = 2;

// Touches down at the first point and moves straight to each of the others in turn.
GestureTrace traceAlong(const std::vector<Point>& path, GestureTrace::Tuning tuning = {}) {
    // Built on the first call and kept for the whole run, so the map and geometry outlive each
    // trace made from them. The path needs at least one point, because front() is read without a
    // check.
    static const Row keys = row();
    GestureTrace trace(path.front(), keys.keyMap, keys.geometry, std::move(tuning));
    for (std::size_t index = 1; index < path.size(); ++index) {
        trace.extend(path[index]);
    }
    return trace;
}

// The position of a letter read on the given key where the path now ends. It depends on the
// trace's length, so it has to be taken again after an extend.
GesturePosition atEnd(const GestureTrace& trace, int key) { return {trace.settledLength(), key, false}; }

// Gives nothing when the position was not reached, which keeps that apart from a weight of 0.
// Where a position occurs twice, the first entry wins: for a double letter that would be the skip
// at 3.0 / noise, not the repeat at 0.
std::optional<double> weightAt(const Advances& advances, const GesturePosition& position) {
    for (const auto& advance : advances) {
        if (advance.position == position) {
            return advance.weight;
        }
    }
    return std::nullopt;
}

void expectSamples(const GestureTrace& trace, const std::vector<Point>& expected, const std::string& what) {
    // Fatal, because the loop below indexes both lists by the expected size. It leaves only this
    // helper, and the calling test carries on.
    ASSERT_EQ(trace.samples().size(), expected.size()) << what;
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_NEAR(trace.samples()[index].x, expected[index].x, 1e-9) << what << " sample " << index;
        EXPECT_NEAR(trace.samples()[index].y, expected[index].y, 1e-9) << what << " sample " << index;
    }
}

TEST(GestureTrace, StartsWithTheTouchDownPointTwice) {
    const GestureTrace trace = traceAlong({b});
    expectSamples(trace, {b, b}, "fresh");
    EXPECT_EQ(trace.settledLength(), 1);
    EXPECT_TRUE(trace.keysApproachedAt().empty());
    // Even b, right under the finger, has no closest approach yet: a sample is judged only once a
    // later one has been fixed.
    for (const auto& approaches : trace.closestApproaches()) {
        EXPECT_TRUE(approaches.empty());
    }
    // No letter has been read at the start position, so no word can end there. Once b is read at
    // the end of the path, ending costs nothing.
    EXPECT_EQ(trace.completionWeight(trace.start()), std::nullopt);
    EXPECT_EQ(trace.completionWeight(atEnd(trace, keyB)), 0.0);
    EXPECT_EQ(trace.weightBudget(), 14.0);
    EXPECT_FALSE(trace.isOverlong());
}

TEST(GestureTrace, FixesASampleEveryThirdOfAKeyWidthWhateverTheFingerReports) {
    struct Case {
        const char* what;
        std::vector<Point> path;
        std::vector<Point> samples;
    };
    const Case cases[] = {
        {"one move", {a, {40, 15}}, {a, {25, 15}, {35, 15}, {40, 15}}},
        {"moves of a point",
         {a, {16, 15}, {20, 15}, {27, 15}, {33, 15}, {34, 15}, {40, 15}},
         {a, {25, 15}, {35, 15}, {40, 15}}},
        {"a move shorter than a step", {a, {21, 15}}, {a, {21, 15}}},
        {"short moves that add up", {a, {21, 15}, {27, 15}}, {a, {25, 15}, {27, 15}}},
        {"round a corner", {a, {15, 35}, {30, 35}}, {a, {15, 25}, {15, 35}, {25, 35}, {30, 35}}},
        {"and back", {a, {35, 15}, {20, 15}}, {a, {25, 15}, {35, 15}, {25, 15}, {20, 15}}},
    };
    for (const Case& c : cases) {
        const GestureTrace trace = traceAlong(c.path);
        expectSamples(trace, c.samples, c.what);
    }
    // Travel is counted along the path, not straight across: 20 points down and 15 to the right
    // make 35, over a key width of 30.
    EXPECT_NEAR(traceAlong({a, {15, 35}, {30, 35}}).travelled().back(), 35.0 / 30, 1e-12);
}

TEST(GestureTrace, StopsFixingSamplesOncePastTheLimit) {
    GestureTrace::Tuning tuning;
    tuning.sampleLimit = 4;
    GestureTrace trace = traceAlong({{0, 15}}, tuning);
    // Moving to 20 gives samples at 0, 10 and 20 plus the end, four in all, and 30 adds a fifth.
    // The move to 100 spans seven more steps but adds a single sample, and the one to 200 adds
    // none, so the count stays at six.
    const std::vector<std::pair<double, std::size_t>> moves{{20, 4}, {30, 5}, {100, 6}, {200, 6}};
    for (const auto& [x, samples] : moves) {
        trace.extend({x, 15});
        EXPECT_EQ(trace.samples().size(), samples) << x;
        EXPECT_EQ(trace.isOverlong(), samples > 4) << x;
        // The end follows the finger still.
        EXPECT_EQ(trace.samples().back(), (Point{x, 15})) << x;
    }
}

TEST(GestureTrace, FindsWhereThePathPassesClosestToEachKey) {
    // Along the row from a to d, and back from d to c.
    const GestureTrace along = traceAlong({a, d});
    // Samples lie 10 points apart, so b, 30 points from the start, is closest at sample 3 and c at
    // 6. d would be at 9, but that is the last fixed sample and still undecided. The fifth key has
    // no centre to approach.
    EXPECT_EQ(along.closestApproaches(), (std::vector<std::vector<int>>{{0}, {3}, {6}, {}, {}}));
    ASSERT_EQ(along.keysApproachedAt().size(), 9u);  // the last fixed sample waits for the next one
    // The same facts the other way round: indexed by sample and listing keys, where
    // closestApproaches is indexed by key and lists samples.
    EXPECT_EQ(along.keysApproachedAt()[3], std::vector<int>{keyB});
    EXPECT_TRUE(along.keysApproachedAt()[4].empty());

    const GestureTrace back = traceAlong({a, d, c});
    // Turning back fixes samples beyond d, which settles sample 9 as its closest approach. The
    // path ends at c, so b is still passed only once.
    EXPECT_EQ(back.closestApproaches()[3], std::vector<int>{9});
    EXPECT_EQ(back.closestApproaches()[1], std::vector<int>{3});
}

TEST(GestureTrace, PricesAnArrivalByItsMissDetourAndDeviation) {
    struct Case {
        const char* what;
        std::vector<Point> path;
        double weight;
    };
    const Case cases[] = {
        {"straight along the row", {a, c}, 0},
        // Past the key and back along the row: two key widths more than the straight line, none off it.
        {"a loop along the row", {a, {65, 15}, {35, 15}, c}, 2 * 0.5 / noise},
        // Two thirds of a key width off the line and back: 4/3 key widths longer, and the samples between
        // lie 1/3, 2/3 (seven times), 1/3 and 0 key widths off it, a mean square of 1/3.
        {"out and back", {a, {15, 35}, {75, 35}, c}, 4.0 / 3 * 0.5 / noise + 1.0 / 3 * 0.5 / (0.35 * 0.35) / noise},
    };
    for (const Case& c : cases) {
        const GestureTrace trace = traceAlong(c.path);
        // Starts from a as already read at touch-down, so the price covers only the way to c and
        // nothing for where the finger landed.
        const Advances advances = trace.advances(trace.letter(kick), {0, keyA, false}, wide);
        const std::optional<double> weight = weightAt(advances, atEnd(trace, keyC));
        ASSERT_TRUE(weight) << c.what;
        EXPECT_NEAR(*weight, c.weight, 1e-9) << c.what;
    }
}

TEST(GestureTrace, PricesTouchDownByHowMuchFartherTheKeyIsThanTheNearest) {
    // A tenth of a key width right of a's centre.
    const GestureTrace trace = traceAlong({{18, 15}, {18, 15}});
    struct Case {
        std::string letter;
        int key;
        double weight;
    };
    const Case cases[] = {
        {peep, keyA, 0},
        {tot, keyB, 0.5 * (0.8 / 0.2) * (0.8 / 0.2) / noise},  // within the quadratic limit
        {kick, keyC, (1.8 - 0.5) / (0.2 * 0.2) / noise},       // linear beyond it
    };
    for (const Case& c : cases) {
        const Advances advances = trace.advances(trace.letter(c.letter), trace.start(), wide);
        const std::optional<double> weight = weightAt(advances, {0, c.key, false});
        ASSERT_TRUE(weight) << c.key;
        EXPECT_NEAR(*weight, c.weight, 1e-9) << c.key;
    }
    // A key that is not laid out cannot be touched.
    EXPECT_EQ(trace.advances(trace.letter(gag), trace.start(), wide).size(), 1u);
}

TEST(GestureTrace, ReadsSkipsDoubleLettersAndOneLetterWords) {
    const GestureTrace trace = traceAlong({a, c});
    // The samples are 10 points apart, so sample 3 is at x = 45, the centre of b. The last field
    // is false while no further letter has been handled at touch-down, and a skip or a repeat
    // there sets it to true.
    const GesturePosition touchedA{0, keyA, false}, atB{3, keyB, false};
    struct Case {
        const char* what;
        std::string letter;
        GesturePosition from;
        Advances expected;
    };
    const Case cases[] = {
        {"a letter of no key", gag, atB, {{atB, 3.0 / noise}}},
        {"a letter with its own skip cost, skipped at touch-down", roar, touchedA, {{{0, keyA, true}, 1.5 / noise}}},
        {"a double letter at touch-down", peep, touchedA, {{{0, keyA, true}, 3.0 / noise}, {{0, keyA, true}, 0}}},
        {"a double letter later", tot, atB, {{atB, 3.0 / noise}, {atB, 0}}},
    };
    for (const Case& c : cases) {
        // Compares whole lists, so order counts as well: the skip comes before the repeat,
        // although both lead to the same position and the repeat is free.
        EXPECT_EQ(trace.advances(trace.letter(c.letter), c.from, 20), c.expected) << c.what;
    }
    EXPECT_EQ(trace.letter(roar), (GestureTrace::Letter{{}, 1.5 / noise}));

    // A one-letter word read at touch-down pays for the path drawn after it, unless a letter was read there.
    EXPECT_NEAR(*trace.completionWeight(touchedA), 2.0 / noise, 1e-12);
    EXPECT_EQ(trace.completionWeight({0, keyA, true}), std::nullopt);
    // Sample 3 is partway along the path, so a word cannot end there.
    EXPECT_EQ(trace.completionWeight(atB), std::nullopt);
}

TEST(GestureTrace, ReadsChainedLigaturesAlongTheKeysOfTheirParts) {
    // The path weaves to either side of the row, so that its letters cost something and the
    // comparison below is of more than zeros.
    const GestureTrace trace = traceAlong({a, {35, 18}, {55, 12}, c});
    // The letters in turn, cheapest to each place.
    std::vector<TraceAdvance<GesturePosition>> spelled{{trace.start(), 0}};
    for (const std::string& letter : {peep, tot, kick}) {
        // Keeps each way of reading the letters so far, with its summed weight. Several can share
        // a position, and the cheapest is picked out only after the last letter.
        std::vector<TraceAdvance<GesturePosition>> next;
        for (const auto& from : spelled) {
            for (auto step : trace.advances(trace.letter(letter), from.position, wide)) {
                step.weight += from.weight;
                next.push_back(step);
            }
        }
        spelled = next;
    }
    // Stays infinite if no reading ends on c, which makes the check below fail rather than compare
    // against a made-up weight.
    double bySteps = std::numeric_limits<double>::infinity();
    for (const auto& step : spelled) {
        if (step.position == atEnd(trace, keyC)) {
            bySteps = std::min(bySteps, step.weight);
        }
    }
    ASSERT_LT(bySteps, 1.0);
    // The ligature of a ligature is read over the same three keys for the same weight, and so is its part.
    const std::optional<double> chained =
        weightAt(trace.advances(trace.letter(are), trace.start(), wide), atEnd(trace, keyC));
    ASSERT_TRUE(chained);
    EXPECT_NEAR(*chained, bySteps, 1e-12);

    const GestureTrace toB = traceAlong({a, b});
    const std::optional<double> ligature =
        weightAt(toB.advances(toB.letter(array), toB.start(), wide), atEnd(toB, keyB));
    // The fallback of -1 lies outside the tolerance, so a missing reading fails here just as a
    // wrong weight does.
    EXPECT_NEAR(ligature.value_or(-1), 0, 1e-12);

    // Through the walk: the swipe reads the one-letter ligature word and the word of its three letters.
    auto trie = std::make_shared<AutocompleteTrie>(nullptr);
    // fee has the highest number but must not be read, as its key lies one beyond the end of the
    // path. The other two cost the same along the path, and the one with the higher number is
    // expected first.
    trie->build({{are, 40}, {peep + tot + kick, 20}, {fee, 90}});
    Walk walk(20, 131072);
    const Walk::Readings readings = walk.lookUpFinishedAndUnfinished(trie, trace, trace.weightBudget(), 10, {}, {});
    std::vector<std::string> finished;
    for (const auto& reading : readings.finished) {
        finished.push_back(reading.word);
    }
    EXPECT_EQ(finished, (std::vector<std::string>{are, peep + tot + kick}));
}

using testing::commonShavianWords;
using testing::hasShavianTrie;
using testing::shavianTrie;
using testing::swipePath;

TEST(GestureTrace, ReadsCommonWordsFromScatteredPathsOverRealLayouts) {
    VELK_REQUIRE_GENERATED_DATA(hasShavianTrie(), "the trie files");
    for (const auto layout : {UserSettings::KeyboardLayout::imperial, UserSettings::KeyboardLayout::velkQWERTY}) {
        const testing::LaidOutKeyboard keyboard = testing::laidOutKeyboard(layout);
        // Seeded with a constant for each layout, so a failing word fails again on the next run.
        std::mt19937 random(1846);
        for (const std::string& word : commonShavianWords) {
            // Tells a word the trie lacks from one the swipe failed to read. Being fatal, it also
            // ends the test for the remaining words and layouts.
            ASSERT_TRUE(shavianTrie()->wordNodeIndex(word)) << word << " is not in the trie";
            const std::vector<Point> path = swipePath(keyboard, word, random);
            GestureTrace trace(path.front(), keyboard.keyMap, keyboard.geometry, {});
            // One walk serves all lookups of a word while its trace grows, so whatever it keeps
            // between lookups is put to use. The new walk further down has nothing to keep, and
            // equal results show that earlier lookups left no mark on the last.
            Walk growing(20, 131072);
            for (std::size_t index = 1; index < path.size(); ++index) {
                trace.extend(path[index]);
                // Read while the finger moves, as the keyboard does.
                if (index % 4 == 0) {
                    (void)growing.lookUpFinishedAndUnfinished(shavianTrie(), trace, trace.weightBudget(), 5, {}, {});
                }
            }
            const Walk::Readings read =
                growing.lookUpFinishedAndUnfinished(shavianTrie(), trace, trace.weightBudget(), 5, {}, {});
            ASSERT_FALSE(read.finished.empty()) << word;
            EXPECT_EQ(read.finished.front().word, word) << rawValue(layout);

            // Reading along the way ends where one reading of the whole path does.
            Walk whole(20, 131072);
            const Walk::Readings once =
                whole.lookUpFinishedAndUnfinished(shavianTrie(), trace, trace.weightBudget(), 5, {}, {});
            EXPECT_EQ(read.finished, once.finished) << word;
            EXPECT_EQ(read.unfinished, once.unfinished) << word;
        }
    }
}

TEST(GestureTrace, ReadsNoWordFromAPathOffTheKeys) {
    VELK_REQUIRE_GENERATED_DATA(hasShavianTrie(), "the trie files");
    const testing::LaidOutKeyboard keyboard = testing::laidOutKeyboard(UserSettings::KeyboardLayout::imperial);
    const double unit = keyboard.geometry.keyWidth;
    // Well below the keyboard, from side to side.
    GestureTrace trace({0, 20 * unit}, keyboard.keyMap, keyboard.geometry, {});
    // Each move is a third of a key width, one sampling step, and together they cover ten key
    // widths.
    for (int step = 1; step <= 30; ++step) {
        trace.extend({step * unit / 3, 20 * unit});
    }
    Walk walk(20, 131072);
    const Walk::Readings read = walk.lookUpFinishedAndUnfinished(shavianTrie(), trace, trace.weightBudget(), 5, {}, {});
    EXPECT_TRUE(read.finished.empty());
    EXPECT_TRUE(read.unfinished.empty());
    // Shows that the empty results come from a walk that ran its course, not from one that stopped
    // early.
    EXPECT_FALSE(walk.hasGivenUp);
}

TEST(GestureTrace, ReadsTheLetterUnderAPathShorterThanAStep) {
    VELK_REQUIRE_GENERATED_DATA(hasShavianTrie(), "the trie files");
    const testing::LaidOutKeyboard keyboard = testing::laidOutKeyboard(UserSettings::KeyboardLayout::imperial);
    const std::string the = "\U0001045E";
    // Dereferenced unchecked, so the key has to be laid out in this layout.
    const Point centre = *keyboard.geometry.keyCentres[static_cast<std::size_t>(keyboard.keyOf(the))];
    GestureTrace trace(centre, keyboard.keyMap, keyboard.geometry, {});
    trace.extend({centre.x + 2, centre.y + 1});
    // The move is about 2.2 points. Two samples, the touch-down and the end, confirm that this is
    // under one step, without which the test would not cover the short path it is meant for.
    ASSERT_EQ(trace.samples().size(), 2u);
    Walk walk(20, 131072);
    const Walk::Readings read = walk.lookUpFinishedAndUnfinished(shavianTrie(), trace, trace.weightBudget(), 5, {}, {});
    ASSERT_FALSE(read.finished.empty());
    EXPECT_EQ(read.finished.front().word, the);
}

}  // namespace
}  // namespace velk
