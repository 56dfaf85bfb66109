// A swipe path as the swipe walk reads it: resampled every third of a key width, measured against every key,
// and priced letter by letter against the spellings the walk tries.
#pragma once

#include "Core/Appearance/Point.hpp"
#include "Core/Swipe/SwipeKeyGeometry.hpp"
#include "Core/Swipe/SwipeKeyMap.hpp"
#include "Wordmend/GestureTuning.hpp"
#include "Wordmend/SpellingTrace.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

// Where a spelling stands on the path: the sample it reached and the key it read there.
struct GesturePosition {
    std::int32_t storedSample = -1;  // -1 before touch-down
    std::int32_t storedKey = -1;     // -1 for none
    // A letter was read without moving from touch-down, so no one-letter word can end there.
    bool hasReadALetterInPlace = false;

    bool operator==(const GesturePosition&) const = default;
};

}  // namespace velk

template <>
struct std::hash<velk::GesturePosition> {
    std::size_t operator()(const velk::GesturePosition& position) const noexcept {
        const auto sample = static_cast<std::uint32_t>(position.storedSample);
        const auto key = static_cast<std::uint32_t>(position.storedKey);
        return std::hash<std::uint64_t>{}((std::uint64_t{sample} << 33) ^ (std::uint64_t{key} << 1) ^
                                          std::uint64_t{position.hasReadALetterInPlace});
    }
};

namespace velk {

// A value owned by one swipe reading. Lengths are in key widths; weights are costs, lower is better, each
// divided by the path's noise scale.
class GestureTrace {
public:
    using Position = GesturePosition;

    struct Letter {
        // The key indices that type the letter in turn; several routes for a ligature of several keys.
        std::vector<SwipeKeyMap::Route> routes;
        // The cost of reading the letter with no key.
        double skipWeight = 0;

        bool operator==(const Letter&) const = default;
    };

    // The costs and limits of reading a path, held by the autocomplete provider between swipes.
    using Tuning = GestureTuning;

    // Every weight is divided by this.
    static constexpr double noiseScale = 0.45;

    // The path at touch-down: the point twice, a fixed first sample and the end that follows the finger.
    GestureTrace(Point startingAt, const SwipeKeyMap& keyMap, const SwipeKeyGeometry& geometry, Tuning tuning);

    // Moves the path's end to the finger, fixing a sample at every third of a key width on the way, until
    // the sample limit is passed; the end follows the finger still.
    void extend(Point to);

    [[nodiscard]] const Tuning& tuning() const { return tuning_; }
    [[nodiscard]] const std::vector<Point>& samples() const { return samples_; }
    [[nodiscard]] double keyWidth() const { return keyWidth_; }
    // Path length from the first sample to each sample.
    [[nodiscard]] const std::vector<double>& travelled() const { return travelled_; }
    // Per key, the settled samples where the path passes closest to it.
    [[nodiscard]] const std::vector<std::vector<int>>& closestApproaches() const { return closestApproaches_; }
    // Per settled sample, the keys whose closest approach it is.
    [[nodiscard]] const std::vector<std::vector<int>>& keysApproachedAt() const { return keysApproachedAt_; }
    // From the sample to the key's centre; infinite for a key not laid out.
    [[nodiscard]] double distance(std::size_t sample, std::size_t key) const {
        return distances_[sample * keyCount_ + key];
    }

    [[nodiscard]] bool isOverlong() const;
    // The budget of a reading grows with the path, up to the cap.
    [[nodiscard]] double weightBudget() const;

    // The walk's requirements.
    [[nodiscard]] Position start() const { return {}; }
    [[nodiscard]] std::optional<double> completionWeight(const Position& at) const;
    [[nodiscard]] Letter letter(std::string_view character) const;
    [[nodiscard]] std::vector<TraceAdvance<Position>> advances(const Letter& letter, const Position& from,
                                                               double within) const {
        return advances(letter, from, within, 0);
    }
    [[nodiscard]] int settledLength() const { return static_cast<int>(samples_.size()) - 1; }
    [[nodiscard]] bool isSettled(const Position& at) const { return at.storedSample < settledLength(); }
    [[nodiscard]] std::vector<TraceAdvance<Position>> advances(const Letter& letter, const Position& from,
                                                               double within, int beyond) const;
    [[nodiscard]] LeastAdvance leastAdvance(const Position& from, double within, int beyond) const;

private:
    // A position reached with its weight; new when it lies past the length the walk asked beyond.
    struct Reach {
        Position position;
        double weight = 0;
        bool isNew = false;
    };

    [[nodiscard]] double missCost(double distance, double spread) const;
    [[nodiscard]] double skipWeight(const std::string& letter) const;
    [[nodiscard]] int lastSample() const { return static_cast<int>(samples_.size()) - 1; }
    [[nodiscard]] bool hasCentre(int key) const { return keyCentres_[static_cast<std::size_t>(key)].has_value(); }

    void append(Point sample);
    void settle(std::size_t sample);

    // The arrivals at a key from a reached position, each within the limit, handed to keep(Reach) in order.
    template <class Keep>
    void arrive(int key, const Reach& from, double within, int beyond, bool newOnly, const Keep& keep) const;
    // The weight plus the miss, detour and deviation of travelling from the key at one sample to another key
    // at a later one; infinite once over the limit.
    [[nodiscard]] double travelCost(const Position& from, int key, int at, double weight, double within) const;
    // The deviation sums of the pair of keys, up to and including the index.
    [[nodiscard]] const std::vector<double>& deviationSums(std::size_t pair, std::size_t upTo) const;
    // The arrivals along a route, through each key but the last also at samples already settled.
    template <class Keep>
    void follow(const SwipeKeyMap::Route& route, const Reach& from, double within, int beyond, const Keep& keep) const;

    Tuning tuning_;
    std::map<char32_t, Letter> readings_;
    std::map<std::string, Letter> readingsOfSeveralScalars_;
    std::vector<SwipeKeyMap::Route> routesThroughSeveralKeys_;
    std::vector<std::optional<Point>> keyCentres_;
    std::size_t keyCount_ = 0;
    double keyWidth_ = 0;
    std::vector<Point> samples_;
    double lengthSinceSample_ = 0;
    std::vector<double> distances_;  // per sample, per key
    std::vector<double> travelled_;
    std::vector<std::vector<int>> closestApproaches_;
    std::vector<std::vector<int>> keysApproachedAt_;
    // The least distance of any key at the first sample, against which touch-down is priced.
    double touchDownDistance_ = 0;
    // By pair of keys (from × key count + to): between their centres, in key widths; infinite without one.
    std::vector<double> straights_;
    // Per key: the longest straight line an advance from it can take, to one key or along a route through
    // several, in key widths; infinite for a key without centre. Any path drawn beyond it is a detour.
    std::vector<double> farthestReaches_;
    // By pair of keys: the running sums of the squared distances (points²) of the samples before each index to
    // the segment between their centres, filled as arrivals ask. Only fixed samples are summed, which never
    // change, so pricing a path's deviation costs the same however long it is. A cache: the trace is read by
    // one thread at a time.
    mutable std::vector<std::vector<double>> deviationSums_;
};

static_assert(GrowingSpellingTrace<GestureTrace>);

}  // namespace velk
