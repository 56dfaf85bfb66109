/*
 * Splits each group by itself into consecutive rows; an empty group yields no row.
 */
#include "EditorViews/PaletteRows.hpp"

#include <algorithm>
#include <iterator>

namespace velk {

std::vector<std::vector<std::string>> PaletteRows::of(const std::vector<std::vector<std::string>>& groups) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& group : groups) {
        for (auto start = group.begin(); start != group.end();) {
            // Never steps past the group's end: 23 glyphs give rows of 10, 10 and 3.
            const auto end = std::next(start, std::min<std::ptrdiff_t>(rowLength, std::distance(start, group.end())));
            rows.emplace_back(start, end);
            start = end;
        }
    }
    return rows;
}

}  // namespace velk
