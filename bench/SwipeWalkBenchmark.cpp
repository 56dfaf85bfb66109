// The swipe reading over the generated Shavian trie with the gesture trace, on the Imperial layout's keys as
// a phone shows them. Each word of a length is swiped from key centre to key centre, the finger reporting
// every sixth of a key width: its suggestions read at lift-off, after its readings or suggestions read after
// every new sample as the finger moves, or alone. Each read is timed on its own; the counters give the
// median, the 99th percentile and the worst, in ms, and the 99th percentile of the reads after the first one
// of each swipe.
#include "Core/Services/BundleResourceLoader.hpp"
#include "Core/Swipe/GestureTrace.hpp"
#include "Core/Swipe/SwipeReading.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/Dialect.hpp"
#include "tests/support/LaidOutKeyboard.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velk {
namespace {

const std::shared_ptr<const AutocompleteTrie>& shavianTrie() {
    static const std::shared_ptr<const AutocompleteTrie> trie = [] {
        auto built = std::make_shared<AutocompleteTrie>(std::make_unique<BundleResourceLoader>());
        built->build("shavian", Dialect::gb);
        return built;
    }();
    return trie;
}

const testing::LaidOutKeyboard& keyboard() {
    static const testing::LaidOutKeyboard laidOut = testing::laidOutKeyboard(UserSettings::KeyboardLayout::imperial);
    return laidOut;
}

// The finger's reports from key centre to key centre over the word's keys; empty when a letter has no key.
std::vector<Point> pathOf(std::string_view word) {
    std::vector<Point> corners;
    for (const std::string& letter : text::graphemes(word)) {
        if (!keyboard().keyMap.routesByLetter().contains(letter)) {
            return {};
        }
        const int key = keyboard().keyOf(letter);
        if (key < 0) {
            return {};
        }
        const Point centre = *keyboard().geometry.keyCentres[static_cast<std::size_t>(key)];
        if (corners.empty() || corners.back() != centre) {
            corners.push_back(centre);
        }
    }
    std::vector<Point> path;
    if (corners.empty()) {
        return path;
    }
    path.push_back(corners.front());
    const double report = keyboard().geometry.keyWidth / 6;
    for (std::size_t index = 1; index < corners.size(); ++index) {
        const Point from = corners[index - 1], to = corners[index];
        const int moves = std::max(1, static_cast<int>(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / report)));
        for (int move = 1; move <= moves; ++move) {
            const double share = static_cast<double>(move) / moves;
            path.push_back({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
        }
    }
    return path;
}

// The paths of the 32 most frequent words of this many letters that the layout's keys type.
std::vector<std::vector<Point>> gesturesOf(std::size_t letters) {
    std::multimap<double, std::vector<Point>, std::greater<>> byFrequency;
    shavianTrie()->forEachWord([&](std::string_view word, double logFrequency) {
        if (text::graphemeCount(word) != letters) {
            return;
        }
        if (std::vector<Point> path = pathOf(word); path.size() >= 2) {
            byFrequency.emplace(logFrequency, std::move(path));
        }
    });
    std::vector<std::vector<Point>> gestures;
    for (auto& [frequency, path] : byFrequency) {
        gestures.push_back(std::move(path));
        if (gestures.size() == 32) {
            break;
        }
    }
    if (gestures.empty()) {
        throw std::runtime_error("no word has that many letters");
    }
    return gestures;
}

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// What is asked of the reading after every new sample, if anything; the suggestions are asked at lift-off.
enum class WhileMoving { nothing, readings, suggestions };

// Swipes the path, asking the reading after every new sample as given and for its suggestions at lift-off.
// Each read's time (with the moves before it) joins the list; the later ones also join laterTimes, since the
// first read walks from touch-down and the others only on from where the walk stood.
void swipe(const std::vector<Point>& path, WhileMoving whileMoving, std::vector<double>& readTimes,
           std::vector<double>& laterTimes) {
    Clock::time_point started = Clock::now();
    SwipeReading reading(GestureTrace(path.front(), keyboard().keyMap, keyboard().geometry, {}), shavianTrie(), {},
                         nullptr);
    bool first = true;
    const auto read = [&](bool suggesting) {
        if (suggesting) {
            const std::vector<std::string> suggestions = reading.suggestions(3);
            benchmark::DoNotOptimize(suggestions.data());
        } else {
            const SwipeReading::Readings readings = reading.readings(8);
            benchmark::DoNotOptimize(readings.finished.data());
        }
        const Clock::time_point now = Clock::now();
        readTimes.push_back(milliseconds(now - started));
        if (!first) {
            laterTimes.push_back(readTimes.back());
        }
        first = false;
        started = now;
    };
    for (std::size_t index = 1; index < path.size(); ++index) {
        const std::size_t samples = reading.trace().samples().size();
        reading.extend(path[index]);
        if (whileMoving != WhileMoving::nothing && reading.trace().samples().size() > samples) {
            read(whileMoving == WhileMoving::suggestions);
        }
    }
    read(true);
}

double percentile(std::vector<double> times, double share) {
    std::ranges::sort(times);
    return times[std::min(times.size() - 1, static_cast<std::size_t>(share * static_cast<double>(times.size())))];
}

void runGestures(benchmark::State& state, WhileMoving whileMoving) {
    const std::vector<std::vector<Point>> gestures = gesturesOf(static_cast<std::size_t>(state.range(0)));
    std::vector<double> readTimes;
    std::vector<double> laterTimes;
    for (auto _ : state) {
        for (const std::vector<Point>& path : gestures) {
            swipe(path, whileMoving, readTimes, laterTimes);
        }
    }
    state.counters["p50_ms"] = percentile(readTimes, 0.50);
    state.counters["p99_ms"] = percentile(readTimes, 0.99);
    state.counters["max_ms"] = percentile(readTimes, 1.0);
    if (!laterTimes.empty()) {
        state.counters["later_p99_ms"] = percentile(laterTimes, 0.99);
    }
    state.SetLabel(std::to_string(gestures.size()) + " words, " + std::to_string(readTimes.size()) + " reads");
}

// Read after every new sample: the work each one adds.
void SwipeWalkPerSample(benchmark::State& state) { runGestures(state, WhileMoving::readings); }
// The suggestions after every new sample, as a strip of live candidates would show them.
void SwipeSuggestionsPerSample(benchmark::State& state) { runGestures(state, WhileMoving::suggestions); }
// Read once, when the finger lifts.
void SwipeWalkAtLiftOff(benchmark::State& state) { runGestures(state, WhileMoving::nothing); }

// Every iteration swipes each word of the length once.
BENCHMARK(SwipeWalkPerSample)->DenseRange(2, 10)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(SwipeSuggestionsPerSample)->DenseRange(2, 10)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(SwipeWalkAtLiftOff)->DenseRange(2, 10)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
}  // namespace velk
