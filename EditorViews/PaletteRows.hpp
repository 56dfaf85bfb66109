// How the glyph palette cuts its groups of glyphs into rows: at most ten glyphs a row, and no row shared
// by two groups.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velk {

struct PaletteRows {
    static constexpr std::size_t rowLength = 10;

    // The rows of all groups, in group order; a group's last row may be shorter.
    [[nodiscard]] static std::vector<std::vector<std::string>> of(const std::vector<std::vector<std::string>>& groups);
};

}  // namespace velk
