// What the swipe walk needs of a traced path: where spelling starts, what spelling a letter from a point
// costs, and where a word may end; and, for a path still being drawn, which part of it can no longer change.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace velk {

// A point of the trace reachable by spelling one letter, and what getting there costs (0 or more).
template <class Position>
struct TraceAdvance {
    Position position;
    double weight = 0;

    bool operator==(const TraceAdvance&) const = default;
};

// Lower bounds of the weight of going on from a position past a length of the trace: into its settled
// part, and to its end.
struct LeastAdvance {
    double settled = 0;
    double atEnd = 0;

    bool operator==(const LeastAdvance&) const = default;
};

template <class T>
concept SpellingTrace = std::equality_comparable<typename T::Position> && std::copyable<typename T::Position> &&
    std::copyable<typename T::Letter> &&
    requires(const T& trace, const typename T::Position& position, const typename T::Letter& letter,
             std::string_view character, double within) {
    { std::hash<typename T::Position>{}(position) } -> std::convertible_to<std::size_t>;
    { trace.start() } -> std::convertible_to<typename T::Position>;
    // The weight of ending a word there, or none where no word can end.
    { trace.completionWeight(position) } -> std::convertible_to<std::optional<double>>;
    // The trace's reading of a character, given as UTF-8.
    { trace.letter(character) } -> std::convertible_to<typename T::Letter>;
    // The positions reachable by spelling the letter, all within the weight limit: those of any higher limit
    // whose weight is within it, in the same order, so that one answer serves every lower limit.
    {
        trace.advances(letter, position, within)
        } -> std::convertible_to<std::vector<TraceAdvance<typename T::Position>>>;
};

template <class T>
concept GrowingSpellingTrace = SpellingTrace<T> &&
    requires(const T& trace, const typename T::Position& position, const typename T::Letter& letter, double within,
             int beyond) {
    // How much of the trace can no longer change.
    { trace.settledLength() } -> std::convertible_to<int>;
    { trace.isSettled(position) } -> std::convertible_to<bool>;
    // As advances(), but with a length above 0 only the advances that reach past it.
    {
        trace.advances(letter, position, within, beyond)
        } -> std::convertible_to<std::vector<TraceAdvance<typename T::Position>>>;
    { trace.leastAdvance(position, within, beyond) } -> std::convertible_to<LeastAdvance>;
};

}  // namespace velk
