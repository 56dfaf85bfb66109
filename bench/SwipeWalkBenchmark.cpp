// The swipe walk over the generated Shavian trie, one whole gesture per iteration: the trace grows sample by
// sample along a word's keys and the walk is read after every key width of travel and at lift-off, as the
// keyboard reads it while the finger moves. The trace prices arrivals at keys the way the gesture trace
// does (miss cost at the closest approach, detour, letters read without a key) on a grid of the 48 letters.
#include "Core/Services/BundleResourceLoader.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/Dialect.hpp"
#include "Wordmend/SpellingTrace.hpp"
#include "Wordmend/TraceWalk.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velk {
namespace {

struct Point2 {
    double x = 0;
    double y = 0;
};

double distance(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The 48 Shavian letters in code order on four rows of twelve keys, one key width apart.
Point2 keyCentre(int key) { return {key % 12 + 0.5, key / 12 + 0.5}; }
constexpr int keyCount = 48;
constexpr char32_t firstLetter = U'\U00010450';

std::optional<int> keyOf(std::string_view character) {
    const std::u32string scalars = text::scalars(character);
    if (scalars.size() != 1 || scalars[0] < firstLetter || scalars[0] >= firstLetter + keyCount) {
        return std::nullopt;
    }
    return static_cast<int>(scalars[0] - firstLetter);
}

struct GridPosition {
    int sample = -1;
    int key = -1;

    bool operator==(const GridPosition&) const = default;
};

}  // namespace
}  // namespace velk

template <>
struct std::hash<velk::GridPosition> {
    std::size_t operator()(const velk::GridPosition& position) const noexcept {
        return std::hash<std::int64_t>{}((static_cast<std::int64_t>(position.sample) << 8) ^ position.key);
    }
};

namespace velk {
namespace {

constexpr double noise = 0.45;
constexpr double arrivalSpread = 0.7;
constexpr double touchDownSpread = 0.2;
constexpr double detourCost = 0.5;
constexpr double skipWeight = 3.0 / noise;
constexpr double sampleSpacing = 1.0 / 3;

double missCost(double x, double spread) {
    const double quadraticLimit = 1.0;
    const double cost = x <= quadraticLimit ? 0.5 * (x / spread) * (x / spread)
                                            : (x - 0.5 * quadraticLimit) * quadraticLimit / (spread * spread);
    return cost / noise;
}

// Between key centres, in key widths.
const std::vector<double>& keyDistances() {
    static const std::vector<double> table = [] {
        std::vector<double> distances(keyCount * keyCount);
        for (int from = 0; from < keyCount; ++from) {
            for (int to = 0; to < keyCount; ++to) {
                distances[static_cast<std::size_t>(from * keyCount + to)] = distance(keyCentre(from), keyCentre(to));
            }
        }
        return distances;
    }();
    return table;
}

class GridTrace {
public:
    using Position = GridPosition;
    using Letter = int;  // a key, or -1 for a letter of no key

    void append(Point2 sample) {
        const std::size_t index = samples_.size();
        travelled_.push_back(index == 0 ? 0 : travelled_.back() + distance(samples_.back(), sample));
        samples_.push_back(sample);
        std::vector<double>& row = distances_.emplace_back(keyCount);
        for (int key = 0; key < keyCount; ++key) {
            row[static_cast<std::size_t>(key)] = distance(sample, keyCentre(key));
        }
        // Settle the sample before: keys whose distance is at a local minimum there.
        if (index >= 1) {
            const std::size_t r = index - 1;
            std::vector<int>& approached = approachedAt_.emplace_back();
            for (std::size_t key = 0; key < keyCount; ++key) {
                const double at = distances_[r][key];
                if ((r == 0 || at <= distances_[r - 1][key]) && at <= distances_[index][key]) {
                    approaches_[key].push_back(static_cast<int>(r));
                    approached.push_back(static_cast<int>(key));
                }
            }
        }
    }

    [[nodiscard]] double travelled() const { return travelled_.empty() ? 0 : travelled_.back(); }

    [[nodiscard]] Position start() const { return {}; }
    [[nodiscard]] std::optional<double> completionWeight(const Position& at) const {
        if (at.sample == last()) {
            return 0.0;
        }
        return std::nullopt;
    }
    [[nodiscard]] Letter letter(std::string_view character) const { return keyOf(character).value_or(-1); }
    [[nodiscard]] std::vector<TraceAdvance<Position>> advances(Letter letter, const Position& from,
                                                               double within) const {
        return advances(letter, from, within, 0);
    }
    [[nodiscard]] int settledLength() const { return last(); }
    [[nodiscard]] bool isSettled(const Position& at) const { return at.sample < last(); }

    [[nodiscard]] std::vector<TraceAdvance<Position>> advances(Letter key, const Position& from, double within,
                                                               int beyond) const {
        std::vector<TraceAdvance<Position>> reached;
        if (beyond == 0 && skipWeight <= within) {
            reached.push_back({from, skipWeight});
        }
        if (key < 0) {
            return reached;
        }
        if (key == from.key) {
            if (beyond == 0) {
                reached.push_back({from, 0});
            }
            return reached;
        }
        if (from.sample < 0) {
            if (beyond == 0) {
                arrive(reached, key, from, 0, within, touchDownSpread);
            }
            return reached;
        }
        const int lowest = std::max(beyond - 1, 0);
        for (const int approach : approaches_[static_cast<std::size_t>(key)]) {
            if (approach > from.sample && approach >= lowest) {
                arrive(reached, key, from, approach, within, arrivalSpread);
                break;
            }
        }
        if (from.sample < last()) {
            arrive(reached, key, from, last(), within, arrivalSpread);
        }
        return reached;
    }

    // The cheapest first step past the length, with its miss and detour: to a key approached there, or to
    // any key at the end.
    [[nodiscard]] LeastAdvance leastAdvance(const Position& from, double, int beyond) const {
        LeastAdvance least{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
        if (from.sample < 0) {
            return least;  // touch-down is read on the first call only
        }
        const int lowest = std::max({beyond - 1, from.sample + 1, 0});
        for (int sample = lowest; sample < static_cast<int>(approachedAt_.size()); ++sample) {
            for (const int key : approachedAt_[static_cast<std::size_t>(sample)]) {
                least.settled = std::min(least.settled, arrivalWeight(key, from, sample, arrivalSpread));
            }
        }
        if (from.sample < last()) {
            for (int key = 0; key < keyCount; ++key) {
                least.atEnd = std::min(least.atEnd, arrivalWeight(key, from, last(), arrivalSpread));
            }
        }
        return least;
    }

private:
    [[nodiscard]] int last() const { return static_cast<int>(samples_.size()) - 1; }

    [[nodiscard]] double arrivalWeight(int key, const Position& from, int at, double spread) const {
        double weight = missCost(distanceAt(at, key), spread);
        if (from.key >= 0) {
            const double straight = keyDistances()[static_cast<std::size_t>(from.key * keyCount + key)];
            weight += std::max(0.0, travelled_[static_cast<std::size_t>(at)] -
                                        travelled_[static_cast<std::size_t>(from.sample)] - straight) *
                      detourCost / noise;
        }
        return weight;
    }

    void arrive(std::vector<TraceAdvance<Position>>& into, int key, const Position& from, int at, double within,
                double spread) const {
        const double weight = arrivalWeight(key, from, at, spread);
        if (weight <= within) {
            into.push_back({{at, key}, weight});
        }
    }

    [[nodiscard]] double distanceAt(int sample, int key) const {
        return distances_[static_cast<std::size_t>(sample)][static_cast<std::size_t>(key)];
    }

    std::vector<Point2> samples_;
    std::vector<double> travelled_;
    std::vector<std::vector<double>> distances_;  // per sample, per key
    std::vector<std::vector<int>> approachedAt_;  // per settled sample, the keys closest there
    std::vector<std::vector<int>> approaches_ = std::vector<std::vector<int>>(keyCount);
};

static_assert(GrowingSpellingTrace<GridTrace>);

const std::shared_ptr<const AutocompleteTrie>& shavianTrie() {
    static const std::shared_ptr<const AutocompleteTrie> trie = [] {
        auto built = std::make_shared<AutocompleteTrie>(std::make_unique<BundleResourceLoader>());
        built->build("shavian", Dialect::gb);
        return built;
    }();
    return trie;
}

// The most frequent words whose letters all have keys and that touch exactly this many keys in turn.
std::vector<std::vector<int>> gesturesOf(std::size_t keys) {
    std::multimap<double, std::vector<int>, std::greater<>> byFrequency;
    shavianTrie()->forEachWord([&](std::string_view word, double logFrequency) {
        std::vector<int> route;
        for (const std::string& character : text::graphemes(word)) {
            const std::optional<int> key = keyOf(character);
            if (!key) {
                return;
            }
            if (route.empty() || route.back() != *key) {
                route.push_back(*key);
            }
        }
        if (route.size() == keys) {
            byFrequency.emplace(logFrequency, std::move(route));
        }
    });
    std::vector<std::vector<int>> gestures;
    for (auto& [frequency, route] : byFrequency) {
        gestures.push_back(route);
        if (gestures.size() == 32) {
            break;
        }
    }
    if (gestures.empty()) {
        throw std::runtime_error("no word touches that many keys");
    }
    return gestures;
}

// Draws the route's path; with readEveryKeyWidth the walk is read after each key width of travel, as
// while the finger moves, and always once at lift-off.
std::size_t swipe(const std::vector<int>& route, bool readEveryKeyWidth) {
    GridTrace trace;
    TraceWalk<GridTrace> walk(20.0, 131072);
    Point2 at = keyCentre(route.front());
    trace.append(at);
    std::size_t found = 0;
    int sinceRead = 0;
    const auto read = [&] {
        const double budget = std::min(20.0, 0.4 * trace.travelled() + 14.0);
        const auto readings = walk.lookUpFinishedAndUnfinished(shavianTrie(), trace, budget, 8, {}, {});
        found = readings.finished.size() + readings.unfinished.size();
    };
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Point2 to = keyCentre(route[i]);
        const double length = distance(at, to);
        for (double done = sampleSpacing; done < length; done += sampleSpacing) {
            trace.append({at.x + (to.x - at.x) * done / length, at.y + (to.y - at.y) * done / length});
            if (readEveryKeyWidth && ++sinceRead == 3) {
                read();
                sinceRead = 0;
            }
        }
        trace.append(to);
        at = to;
    }
    read();
    return found;
}

void runGestures(benchmark::State& state, bool readEveryKeyWidth) {
    const std::vector<std::vector<int>> gestures = gesturesOf(static_cast<std::size_t>(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(swipe(gestures[next], readEveryKeyWidth));
        next = (next + 1) % gestures.size();
    }
    state.SetLabel(std::to_string(gestures.size()) + " words");
}

// Read as the finger moves.
void SwipeWalk(benchmark::State& state) { runGestures(state, true); }
// Read once, when the finger lifts.
void SwipeWalkAtLiftOff(benchmark::State& state) { runGestures(state, false); }

// Every repetition swipes each of the 32 words once, so that all of them count.
BENCHMARK(SwipeWalk)
    ->DenseRange(4, 10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(32)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(SwipeWalkAtLiftOff)
    ->DenseRange(4, 10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(32)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace velk
