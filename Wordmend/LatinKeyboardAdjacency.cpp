#include "Wordmend/LatinKeyboardAdjacency.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace velk {

namespace {

struct StaggeredRow {
    std::string_view letters;
    double offset;  // the row's shift to the right, in key widths
};

constexpr std::array<StaggeredRow, 3> stagger = {{
    {"qwertyuiop", 0.0},
    {"asdfghjkl", 0.5},
    {"zxcvbnm", 1.5},
}};

CharacterNeighbors buildNeighbors() {
    CharacterNeighbors neighbors;
    const auto addPair = [&](char a, char b) {
        neighbors[std::string(1, a)].insert(std::string(1, b));
        neighbors[std::string(1, b)].insert(std::string(1, a));
    };
    for (const StaggeredRow& row : stagger) {
        for (std::size_t i = 0; i + 1 < row.letters.size(); ++i) {
            addPair(row.letters[i], row.letters[i + 1]);
        }
    }
    // A key touches the keys of the next row whose centres lie less than one key width from its own.
    for (std::size_t r = 0; r + 1 < stagger.size(); ++r) {
        const StaggeredRow& upper = stagger[r];
        const StaggeredRow& lower = stagger[r + 1];
        const double shift = lower.offset - upper.offset;
        for (std::size_t i = 0; i < upper.letters.size(); ++i) {
            for (std::size_t j = 0; j < lower.letters.size(); ++j) {
                if (std::abs(static_cast<double>(j) + shift - static_cast<double>(i)) < 1.0) {
                    addPair(upper.letters[i], lower.letters[j]);
                }
            }
        }
    }
    return neighbors;
}

}  // namespace

const CharacterNeighbors& LatinKeyboardAdjacency::qwertyNeighbors() {
    static const CharacterNeighbors neighbors = buildNeighbors();
    return neighbors;
}

}  // namespace velk
