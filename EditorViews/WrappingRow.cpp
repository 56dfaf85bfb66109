/*
 * Places boxes in two passes: the first breaks them into lines by width, the second gives
 * positions once each line's height is known. size() then measures the result.
 */
#include "EditorViews/WrappingRow.hpp"

#include <algorithm>
#include <cstddef>

namespace velk {

std::vector<Rect> WrappingRow::frames(const std::vector<Size>& sizes, double width, double spacing,
                                      double lineSpacing) {
    std::vector<std::vector<std::size_t>> lines;
    double lineWidth = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // The gap counts towards the fit: widths 40, 50 and 30 with spacing 10 in a width of 100
        // put two on the first line (10 + 40 + 50 = 100) and the third on the next.
        if (!lines.empty() && spacing + lineWidth + sizes[i].width <= width) {
            lines.back().push_back(i);
            lineWidth += spacing + sizes[i].width;
        } else {
            // A child wider than the whole width still gets a line, so no line is empty.
            lines.push_back({i});
            lineWidth = sizes[i].width;
        }
    }
    std::vector<Rect> frames(sizes.size());
    double y = 0;
    for (const auto& line : lines) {
        double lineHeight = 0;
        for (const std::size_t i : line) lineHeight = std::max(lineHeight, sizes[i].height);
        double x = 0;
        for (const std::size_t i : line) {
            frames[i] = {x, y + (lineHeight - sizes[i].height) / 2, sizes[i].width, sizes[i].height};
            x += sizes[i].width + spacing;
        }
        y += lineHeight + lineSpacing;
    }
    return frames;
}

Size WrappingRow::size(const std::vector<Rect>& frames) {
    Size size;
    for (const Rect& frame : frames) {
        size.width = std::max(size.width, frame.maxX());
        size.height = std::max(size.height, frame.maxY());
    }
    return size;
}

}  // namespace velk
