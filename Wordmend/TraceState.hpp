#pragma once

#include <cstddef>
#include <functional>

namespace velk {

// A state of a walk along a trace: how far the spelling has come (a trie spot, or a count of letters) and
// where on the trace it stands.
template <class Place, class Position>
struct TraceState {
    Place place;
    Position position;

    bool operator==(const TraceState&) const = default;
};

}  // namespace velk

template <class Place, class Position>
struct std::hash<velk::TraceState<Place, Position>> {
    std::size_t operator()(const velk::TraceState<Place, Position>& state) const noexcept {
        const std::size_t place = std::hash<Place>{}(state.place);
        return place ^ (std::hash<Position>{}(state.position) + 0x9E3779B97F4A7C15ULL + (place << 6) + (place >> 2));
    }
};
