// The measures of a drawn ligature rule, all following its letter size on a base of 17 points.
#pragma once

#include "Core/Appearance/Size.hpp"

namespace velk {

struct LigatureProportions {
    static constexpr double baseLetterSize = 17;

    double letterSize = baseLetterSize;

    [[nodiscard]] double tileWidth() const { return letterSize / baseLetterSize * 23; }
    [[nodiscard]] double tileHeight() const { return letterSize / baseLetterSize * 26; }
    [[nodiscard]] Size tileSize() const { return {tileWidth(), tileHeight()}; }
    // Between the tiles and the signs.
    [[nodiscard]] double gap() const { return letterSize / baseLetterSize * 3; }
    // The point size of the plus sign and the arrow.
    [[nodiscard]] double signSize() const { return letterSize / baseLetterSize * 12; }
    [[nodiscard]] double cornerRadius() const { return 0.3 * letterSize; }
};

}  // namespace velk
