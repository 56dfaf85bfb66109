// A small growing trace for the swipe walk's tests: the gesture is the sequence of keys it passed, one
// sample per key. Spelling a letter moves to a later sample of that key, each sample skipped on the way
// costing 1; a word ends at the last sample, or for 2 at the first (a one-letter word at touch-down).
#pragma once

#include "Wordmend/SpellingTrace.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velk::testing {

class KeySequenceTrace {
public:
    using Position = int;  // a sample index, -1 before the first
    using Letter = std::string;

    static constexpr double skipWeight = 1;
    static constexpr double touchDownCompletionWeight = 2;

    explicit KeySequenceTrace(std::vector<std::string> keys) : keys_(std::move(keys)) {}

    // The finger reaches another key.
    void extend(std::string key) { keys_.push_back(std::move(key)); }

    [[nodiscard]] Position start() const { return -1; }
    [[nodiscard]] std::optional<double> completionWeight(Position at) const {
        if (at == last()) {
            return 0.0;
        }
        if (at == 0) {
            return touchDownCompletionWeight;
        }
        return std::nullopt;
    }
    [[nodiscard]] Letter letter(std::string_view character) const { return Letter(character); }
    [[nodiscard]] std::vector<TraceAdvance<Position>> advances(const Letter& letter, Position from,
                                                               double within) const {
        return advances(letter, from, within, 0);
    }

    [[nodiscard]] int settledLength() const { return static_cast<int>(keys_.size()) - 1; }
    [[nodiscard]] bool isSettled(Position at) const { return at < settledLength(); }
    [[nodiscard]] std::vector<TraceAdvance<Position>> advances(const Letter& letter, Position from, double within,
                                                               int beyond) const {
        std::vector<TraceAdvance<Position>> reached;
        for (int sample = std::max(from + 1, beyond); sample <= last(); ++sample) {
            const double weight = skipWeight * (sample - from - 1);
            if (weight > within) {
                break;
            }
            if (keys_[static_cast<std::size_t>(sample)] == letter) {
                reached.push_back({sample, weight});
            }
        }
        return reached;
    }
    [[nodiscard]] LeastAdvance leastAdvance(Position from, double, int beyond) const {
        const int first = std::max(from + 1, beyond);
        const double infinity = std::numeric_limits<double>::infinity();
        return {.settled = first < last() ? skipWeight * (first - from - 1) : infinity,
                .atEnd = skipWeight * (last() - from - 1)};
    }

private:
    [[nodiscard]] int last() const { return static_cast<int>(keys_.size()) - 1; }

    std::vector<std::string> keys_;
};

static_assert(GrowingSpellingTrace<KeySequenceTrace>);

}  // namespace velk::testing
