/*
 * Feeds touch points into swipe readings and checks which words come back, in what order, and when
 * a swipe yields nothing. Some tests use a row of four keys and a trie of a few words, so the
 * outcome can be worked out by hand; others draw paths over real layouts and need the generated
 * trie files. A path goes in point by point: the first starts the GestureTrace, extend() adds each
 * later one, and readings() or suggestions() then ranks words. One test compares suggestions()
 * with a plain second implementation, suggestionsOfWholeLists, run over the full lists.
 */
#include "Core/Swipe/SwipeReading.hpp"

#include "Core/Services/SilentLogger.hpp"
#include "Core/Suggestions/AutocompleteConfig.hpp"
#include "Core/Suggestions/UnifiedAutocompleteProvider.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/SerialQueue.hpp"
#include "Platform/Foundation/Text.hpp"
#include "support/GeneratedData.hpp"
#include "support/LaidOutKeyboard.hpp"
#include "support/ScatteredSwipe.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::commonShavianWords;
using testing::hasShavianTrie;
using testing::shavianTrie;
using testing::swipePath;

// Each constant is a single letter that takes four bytes in UTF-8, so joining them with + spells a
// word whose byte length is not its letter count.
const std::string peep = "\U00010450", tot = "\U00010451", kick = "\U00010452", fee = "\U00010453";

// Four keys in a row, 30 points wide, centred at x = 15, 45, 75 and 105.
struct Row {
    // The geometry is computed by this key map from the placed keys, so the two belong together
    // and are passed as a pair.
    SwipeKeyMap keyMap;
    SwipeKeyGeometry geometry;
};

// The row is built on the first call and then shared. Being static, it outlives the readings made
// over it.
const Row& row() {
    static const Row laidOut = [] {
        std::vector<KeyModel> keys;
        for (const auto& [identifier, letter] :
             std::vector<std::pair<std::string, std::string>>{{"a", peep}, {"b", tot}, {"c", kick}, {"d", fee}}) {
            keys.emplace_back(KeyModel::Arguments{.identifier = identifier, .primaryLabel = letter});
        }
        SwipeKeyMap keyMap(keys, std::nullopt);
        std::vector<SwipeKeyMap::LaidOutKey> placed;
        for (std::size_t index = 0; index < keys.size(); ++index) {
            // The frame is x, y, width and height. The key at index 2 starts at x = 60, so its
            // centre is at 75, 15.
            placed.push_back({keys[index], {30.0 * static_cast<double>(index), 0, 30, 30}});
        }
        SwipeKeyGeometry geometry = keyMap.geometry(placed);
        return Row{std::move(keyMap), std::move(geometry)};
    }();
    return laidOut;
}

// These are the centres of the four keys, so a path from a to b runs from peep to tot. They repeat
// the numbers of the frames in row() and must change with them.
constexpr Point a{15, 15}, b{45, 15}, c{75, 15}, d{105, 15};

// The trie is filled before it is handed out as const, so no reading sees it half built.
std::shared_ptr<const AutocompleteTrie> smallTrie(const std::vector<AutocompleteTrie::Entry>& entries) {
    auto trie = std::make_shared<AutocompleteTrie>(nullptr);
    trie->build(entries);
    return trie;
}

// Stands in for the loader of the next-word table and fails on purpose. Tests over a small trie
// still expect a swipe to begin, so the provider has to carry on without the table.
BigramTable noNextWordTable(std::string_view dictionary, std::shared_ptr<const AutocompleteTrie>) {
    throw Error("no next-word table for " + std::string(dictionary));
}

// Makes a provider whose trie loader ignores the selection and hands back the given trie. With
// initialized false, initialize() is not called, which gives the state in which no swipe may
// begin.
std::shared_ptr<UnifiedAutocompleteProvider> providerOver(std::shared_ptr<const AutocompleteTrie> trie,
                                                          bool initialized = true) {
    auto provider = UnifiedAutocompleteProvider::make(
        AutocompleteConfig::shavian("shavian-gb"), {}, {}, {}, std::make_shared<SilentLogger>(),
        [trie](const TrieSelection&) { return trie; }, noNextWordTable);
    if (initialized) {
        provider->initialize();
        // A serial queue runs its work in order, so this empty block returns only after the
        // loading queued before it. Without the wait a test could ask for a reading before the
        // trie has arrived.
        UnifiedAutocompleteProvider::loadQueue().sync([] {});
    }
    return provider;
}

// Reads a path straight over a trie, without a provider, next-word boost or user words. The path
// needs at least one point, because front() starts the trace.
SwipeReading readingOver(std::shared_ptr<const AutocompleteTrie> trie, const std::vector<Point>& path,
                         GestureTrace::Tuning tuning = {}) {
    SwipeReading reading(GestureTrace(path.front(), row().keyMap, row().geometry, std::move(tuning)), std::move(trie),
                         {}, nullptr);
    // Starts at 1 because the first point already went into the GestureTrace.
    for (std::size_t index = 1; index < path.size(); ++index) {
        reading.extend(path[index]);
    }
    return reading;
}

// Drops the scores but keeps the order, so two ranked lists can be compared by their words alone.
std::vector<std::string> wordsOf(const std::vector<SwipeCandidate>& candidates) {
    std::vector<std::string> words;
    for (const SwipeCandidate& candidate : candidates) {
        words.push_back(candidate.word);
    }
    return words;
}

TEST(SwipeReading, BeginsOnlyOnceTheProviderHasATrieAndKeepsItsWordsForTheWholeSwipe) {
    const auto trie = smallTrie({{peep + tot, 5000}});
    const auto unbuilt = providerOver(trie, false);
    EXPECT_FALSE(SwipeReading::begin(*unbuilt, a, row().keyMap, row().geometry, {}, ""));

    const auto provider = providerOver(trie);
    std::optional<SwipeReading> reading = SwipeReading::begin(*provider, a, row().keyMap, row().geometry, {}, "");
    ASSERT_TRUE(reading);
    // A user word added after touch-down does not reach the swipe already under way.
    provider->updateUserWords({peep + tot + kick});
    // The path runs through peep, tot and kick, which spells the added word in full. Its absence
    // below therefore comes from the words being fixed at touch-down and not from a poor match.
    reading->extend(b);
    reading->extend(c);
    EXPECT_EQ(reading->suggestions(5), (std::vector<std::string>{peep + tot}));

    std::optional<SwipeReading> later = SwipeReading::begin(*provider, a, row().keyMap, row().geometry, {}, "");
    ASSERT_TRUE(later);
    later->extend(b);
    later->extend(c);
    // The same path, begun after the update, puts the added word first. Only the front is checked,
    // so what follows it is left open.
    EXPECT_EQ(later->suggestions(5).front(), peep + tot + kick);
}

TEST(SwipeReading, LiftsTheWordsLikelyAfterTheTextBeforeTheSwipe) {
    VELK_REQUIRE_GENERATED_DATA(hasShavianTrie(), "the trie files");
    // No loaders are passed here, unlike in providerOver, so the provider falls back on its own
    // and real data is needed.
    auto provider = UnifiedAutocompleteProvider::make(AutocompleteConfig::shavian("shavian-gb"), {}, {}, {},
                                                      std::make_shared<SilentLogger>());
    provider->setBigramReweightEnabled([] { return true; });
    provider->initialize();
    UnifiedAutocompleteProvider::loadQueue().sync([] {});
    const testing::LaidOutKeyboard keyboard = testing::laidOutKeyboard(UserSettings::KeyboardLayout::imperial);
    const std::string that = "𐑞𐑨𐑑";
    // The fixed seed keeps the path the same from run to run. Both scores are taken on this one
    // path, so the text before the swipe is the only thing that differs.
    std::mt19937 random(1846);
    const std::vector<Point> path = swipePath(keyboard, that, random);
    // Reads the whole path with the given text before it and returns the score of the word among
    // the first eight finished candidates.
    const auto scoreOfThat = [&](std::string_view before) {
        std::optional<SwipeReading> reading =
            SwipeReading::begin(*provider, path.front(), keyboard.keyMap, keyboard.geometry, {}, before);
        EXPECT_TRUE(reading);
        for (std::size_t index = 1; index < path.size(); ++index) {
            reading->extend(path[index]);
        }
        for (const SwipeCandidate& candidate : reading->readings(8).finished) {
            if (candidate.word == that) {
                return candidate.score;
            }
        }
        // A fatal assertion returns nothing, which a lambda returning double cannot do. The
        // failure is recorded instead, and 0.0 lets the test run on.
        ADD_FAILURE() << "not read after \"" << before << "\"";
        return 0.0;
    };
    // "I think that": the next-word table lifts it over the same word read with nothing before.
    EXPECT_GT(scoreOfThat("𐑲 𐑔𐑦𐑙𐑒 "), scoreOfThat(""));
}

TEST(SwipeReading, SuggestsTheBestWordOnceAndLeavesOutWordsThatOnlyGoOnFromIt) {
    struct Case {
        std::string name;
        std::vector<AutocompleteTrie::Entry> words;
        std::vector<Point> path;
        int limit;
        std::vector<std::string> expected;
    };
    // On a path from a to b, a word of three letters or more past b cannot be finished: each letter beyond
    // the first past the end is a skip, and two skips are over the budget.
    const std::string onwards = kick + fee + kick + fee, elsewhere = fee + kick + fee + kick;
    // In the first case peep + tot + onwards has four letters past b, hence three skips; it stays
    // unfinished and merely continues the best word, so it is dropped despite its 9000. In the
    // second, peep + tot + kick has one letter past b and no skip, so it is finished and kept. It
    // still ranks below peep + tot with 5000, because fitting the path outweighs the larger
    // number. In the fourth, elsewhere parts from onwards at its first letter, so neither word
    // continues the other and both stay.
    const std::vector<Case> cases = {
        {"a finished best word", {{peep + tot, 5000}, {peep + tot + onwards, 9000}}, {a, b}, 5, {peep + tot}},
        // A longer word that the path also finishes stays.
        {"a finished longer word",
         {{peep + tot, 5000}, {peep + tot + kick, 9000}, {peep + tot + onwards, 9000}},
         {a, b},
         5,
         {peep + tot, peep + tot + kick}},
        {"an unfinished best word",
         {{peep + tot + onwards, 9000}, {peep + tot + onwards + kick, 8000}},
         {a, b},
         5,
         {peep + tot + onwards}},
        {"unfinished words apart",
         {{peep + tot + onwards, 9000}, {peep + tot + elsewhere, 8000}},
         {a, b},
         5,
         {peep + tot + onwards, peep + tot + elsewhere}},
        {"the limit",
         {{peep + tot + onwards, 9000}, {peep + tot + elsewhere, 8000}},
         {a, b},
         1,
         {peep + tot + onwards}},
        {"nothing read", {{fee + fee, 9000}}, {a, b}, 5, {}},
    };
    for (const Case& test : cases) {
        SwipeReading reading = readingOver(smallTrie(test.words), test.path);
        EXPECT_EQ(reading.suggestions(test.limit), test.expected) << test.name;
    }
}

// A limit of zero is a caller's error and throws, even though this path reads a word. It is not
// answered with an empty list.
TEST(SwipeReading, RefusesToSuggestIntoNoRoom) {
    SwipeReading reading = readingOver(smallTrie({{peep + tot, 5000}}), {a, b});
    EXPECT_THROW((void)reading.suggestions(0), std::invalid_argument);
}

TEST(SwipeReading, GivesUpAnOverlongOrUnwalkableSwipeOnceWithOneLogLine) {
    // Back and forth over the row: 90 points, 9 samples, a sweep; 60 sweeps pass 512 samples.
    std::vector<Point> sweeps{a};
    // Even sweeps go to d and odd ones back to a, so each covers the full 90 points. 60 sweeps of
    // 9 samples make 540, past the limit of 512.
    for (int sweep = 0; sweep < 60; ++sweep) {
        sweeps.push_back(sweep % 2 == 0 ? d : a);
    }
    struct Case {
        std::string name;
        std::vector<Point> path;
        int stateLimit;
        std::string reason;
    };
    // Each case trips one limit. The first keeps the default state limit, so its length is what
    // fails; the second is a short path whose walk may hold just 3 states.
    const std::vector<Case> cases = {
        {"sample limit", sweeps, GestureTrace::Tuning{}.stateLimit, "over the sample limit"},
        {"state limit", {a, b, c}, 3, "over the walk's state limit"},
    };
    const auto trie = smallTrie({{peep + tot, 5000}, {peep + tot + kick, 4000}, {peep + fee, 3000}});
    for (const Case& test : cases) {
        GestureTrace::Tuning tuning;
        tuning.stateLimit = test.stateLimit;
        SwipeReading reading = readingOver(trie, test.path, tuning);
        ::testing::internal::CaptureStderr();
        // The capture starts after the whole path went in, so the log line has to come from
        // reading and not from extend(). The two further calls must return nothing and stay
        // silent.
        const SwipeReading::Readings first = reading.readings(5);
        const SwipeReading::Readings again = reading.readings(5);
        const std::vector<std::string> suggested = reading.suggestions(5);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(reading.hasGivenUp()) << test.name;
        EXPECT_TRUE(first.finished.empty() && first.unfinished.empty()) << test.name;
        EXPECT_TRUE(again.finished.empty() && again.unfinished.empty()) << test.name;
        EXPECT_TRUE(suggested.empty()) << test.name;
        const std::string line = "A swipe was given up as unreadable after " +
                                 std::to_string(reading.trace().samples().size()) + " samples: " + test.reason;
        EXPECT_NE(log.find(line), std::string::npos) << test.name << ": " << log;
        // The first and last places of the phrase coincide only if it occurs once. The check above
        // has already ruled out that it is missing altogether.
        EXPECT_EQ(log.find("given up"), log.rfind("given up")) << test.name << ": logged more than once";
    }
}

TEST(SwipeReading, ReadsTheMeantWordFirstFromScatteredPathsOverRealLayouts) {
    VELK_REQUIRE_GENERATED_DATA(hasShavianTrie(), "the trie files");
    for (const auto layout : {UserSettings::KeyboardLayout::imperial, UserSettings::KeyboardLayout::velkQWERTY}) {
        const testing::LaidOutKeyboard keyboard = testing::laidOutKeyboard(layout);
        // The generator starts afresh for each layout, so the paths on one do not depend on the
        // layout run before it.
        std::mt19937 random(1846);
        for (const std::string& word : commonShavianWords) {
            const std::vector<Point> path = swipePath(keyboard, word, random);
            // Makes a reading that holds only the first point of the path. Both readings below
            // start from it, so they differ only in how often they are read.
            const auto begun = [&] {
                return SwipeReading(GestureTrace(path.front(), keyboard.keyMap, keyboard.geometry, {}), shavianTrie(),
                                    {}, nullptr);
            };
            // Read after every move, as the keyboard does while the finger is down.
            SwipeReading growing = begun();
            for (std::size_t index = 1; index < path.size(); ++index) {
                growing.extend(path[index]);
                (void)growing.readings(8);
            }
            SwipeReading whole = begun();
            for (std::size_t index = 1; index < path.size(); ++index) {
                whole.extend(path[index]);
            }
            // The growing reading has been asked for words after each move, the other not once
            // until now. Equal results show that reading part way leaves nothing stale behind.
            const SwipeReading::Readings read = growing.readings(8);
            const SwipeReading::Readings once = whole.readings(8);
            // Finished words are compared by word and order, so a difference in their scores alone
            // does not fail here.
            EXPECT_EQ(wordsOf(read.finished), wordsOf(once.finished)) << word << " on " << rawValue(layout);
            EXPECT_EQ(read.unfinished, once.unfinished) << word << " on " << rawValue(layout);
            const std::vector<std::string> suggested = growing.suggestions(3);
            // Stops the test here on an empty list, since front() on an empty vector is undefined.
            ASSERT_FALSE(suggested.empty()) << word << " on " << rawValue(layout);
            EXPECT_EQ(suggested.front(), word) << rawValue(layout);
        }
    }
}

// The suggestions as defined over both whole ranked lists, however long, for checking the reading that only
// ranks as much as it needs.
std::vector<std::string> suggestionsOfWholeLists(const SwipeReading::Readings& read, std::size_t limit) {
    // Reduces a word to its lower-case letters, so that capitals and marks such as an apostrophe
    // do not hide that one word continues another.
    const auto lettersOf = [](const std::string& word) {
        std::u32string letters = text::scalars(text::lowercased(word));
        std::erase_if(letters, [](char32_t scalar) { return !text::isLetter(scalar); });
        return letters;
    };
    // A finished word takes first place whenever there is one; the unfinished list supplies it
    // only when the path finishes nothing.
    const std::vector<SwipeCandidate>& bestFrom = read.finished.empty() ? read.unfinished : read.finished;
    if (bestFrom.empty()) {
        return {};
    }
    // The best word goes in without a look at the limit, so the limit must be at least 1.
    std::vector<std::string> words{bestFrom.front().word};
    const std::vector<std::string> finished = wordsOf(read.finished);
    const std::u32string best = lettersOf(words.front());
    // Words after the first are drawn from the unfinished list alone, in its order. A second
    // finished word gets in only if it stands in that list too.
    for (const SwipeCandidate& candidate : read.unfinished) {
        const std::u32string letters = lettersOf(candidate.word);
        // The longer length is required, so a word with exactly the same letters as the best does
        // not count as continuing it.
        const bool goesOn = letters.size() > best.size() && letters.starts_with(best);
        // Keeps a word if there is room, it is not the best word again, and it either departs from
        // the best word or is itself finished by the path.
        if (words.size() < limit && candidate.word != words.front() &&
            (std::ranges::find(finished, candidate.word) != finished.end() || !goesOn)) {
            words.push_back(candidate.word);
        }
    }
    return words;
}

TEST(SwipeReading, SuggestsFromTheWholeRankedListsWhileRankingOnlyWhatItNeeds) {
    VELK_REQUIRE_GENERATED_DATA(hasShavianTrie(), "the trie files");
    // Also with words the user added, which the path finishes as it finishes the trie's, and with a next-word
    // boost.
    const auto lift = [](const std::string& word) { return 1.0 + static_cast<double>(text::graphemeCount(word) % 3); };
    for (const auto layout : {UserSettings::KeyboardLayout::imperial, UserSettings::KeyboardLayout::velkQWERTY}) {
        const testing::LaidOutKeyboard keyboard = testing::laidOutKeyboard(layout);
        std::mt19937 random(1905);
        // The word must be taken by reference: its address is subtracted from the start of the
        // list to get its index, and a copy would give a meaningless one.
        for (const std::string& word : commonShavianWords) {
            const std::vector<Point> path = swipePath(keyboard, word, random);
            // The word with its last letter doubled ends where the word does and goes on from it.
            const std::string doubled = word + *text::lastGrapheme(word);
            // The word itself is added although the trie is expected to have it, so the same word
            // arrives from two sources. The doubled form continues the best word yet can be
            // finished, which is the case that must be kept.
            const auto added =
                std::make_shared<const std::vector<UserWord>>(std::vector<UserWord>{{doubled, doubled}, {word, word}});
            // Every other word is read with them.
            const bool isPlain = (&word - commonShavianWords.data()) % 2 == 0;
            // Read part way, while the path still goes on through many words, and at the end.
            for (const std::size_t end : {path.size() / 2, path.size()}) {
                for (const int limit : {1, 3, 8}) {
                    // Two equal readings are built afresh for each limit. One ranks only what it
                    // needs and the other ranks everything, so neither can profit from work the
                    // other has done.
                    std::vector<SwipeReading> readings;
                    for (int copy = 0; copy < 2; ++copy) {
                        // The boost runs from 1 to 3 with the length: a word of three letters gets
                        // 1 + 0 = 1, one of five gets 1 + 2 = 3. This changes the order by
                        // something other than the path.
                        readings.emplace_back(
                            GestureTrace(path.front(), keyboard.keyMap, keyboard.geometry, {}), shavianTrie(),
                            isPlain ? nullptr : CorrectionSearch::ContextMultiplier(lift), isPlain ? nullptr : added);
                        for (std::size_t index = 1; index < end; ++index) {
                            readings.back().extend(path[index]);
                        }
                    }
                    // The largest int as limit makes readings() return the lists uncut, which the
                    // plain implementation then cuts to the limit.
                    EXPECT_EQ(readings[0].suggestions(limit),
                              suggestionsOfWholeLists(readings[1].readings(std::numeric_limits<int>::max()),
                                                      static_cast<std::size_t>(limit)))
                        << word << " on " << rawValue(layout) << " to sample " << end << ", limit " << limit;
                }
            }
        }
    }
}

TEST(SwipeReading, ReadsNothingOffTheKeysAndTheLetterUnderATap) {
    VELK_REQUIRE_GENERATED_DATA(hasShavianTrie(), "the trie files");
    const testing::LaidOutKeyboard keyboard = testing::laidOutKeyboard(UserSettings::KeyboardLayout::imperial);
    const double unit = keyboard.geometry.keyWidth;
    // Well below the keyboard, from side to side.
    SwipeReading below(GestureTrace({0, 20 * unit}, keyboard.keyMap, keyboard.geometry, {}), shavianTrie(), {},
                       nullptr);
    // Thirty steps of a third of a key width cover ten key widths, at a constant height of twenty.
    for (int step = 1; step <= 30; ++step) {
        below.extend({step * unit / 3, 20 * unit});
    }
    EXPECT_TRUE(below.suggestions(5).empty());
    // An empty answer also follows from giving up, so this check shows that the path was read and
    // simply matched nothing.
    EXPECT_FALSE(below.hasGivenUp());

    // A path shorter than one resampling step still reads the key it stays on.
    const std::string the = "\U0001045E";
    // The centres are held by key index and may be absent, so the letter has to have a placed key
    // on this layout.
    const Point centre = *keyboard.geometry.keyCentres[static_cast<std::size_t>(keyboard.keyOf(the))];
    SwipeReading tap(GestureTrace(centre, keyboard.keyMap, keyboard.geometry, {}), shavianTrie(), {}, nullptr);
    tap.extend({centre.x + 2, centre.y + 1});
    // The finger moved √5, about 2.2 points, and the trace still holds two samples.
    ASSERT_EQ(tap.trace().samples().size(), 2u);
    const std::vector<std::string> suggested = tap.suggestions(5);
    ASSERT_FALSE(suggested.empty());
    EXPECT_EQ(suggested.front(), the);
}

}  // namespace
}  // namespace velk
