// How many columns of ligature rules a width holds, and the letter size they are drawn at: a column takes at
// least 100 points at letter size 17 plus 8 of spacing, and five columns grow their letters with the width.
#pragma once

namespace velk {

struct LigatureGrid {
    static constexpr int mostColumns = 5;

    int columns = 1;
    double size = 17;

    LigatureGrid(double width, double largestSize);

    bool operator==(const LigatureGrid&) const = default;
};

}  // namespace velk
