// The rule of a row that sets its children left to right and wraps them onto further lines when the width
// runs out, each line as high as its tallest child with the others centred on it.
#pragma once

#include "Core/Appearance/Rect.hpp"
#include "Core/Appearance/Size.hpp"

#include <vector>

namespace velk {

struct WrappingRow {
    double spacing = 0;      // between neighbours on a line
    double lineSpacing = 0;  // between lines

    // The frames of children of these sizes within `width` (infinity for one line), in child order.
    [[nodiscard]] static std::vector<Rect> frames(const std::vector<Size>& sizes, double width, double spacing,
                                                  double lineSpacing);
    // The largest right and bottom edges; zero by zero without children.
    [[nodiscard]] static Size size(const std::vector<Rect>& frames);

    bool operator==(const WrappingRow&) const = default;
};

}  // namespace velk
