// The accent outline the Shift key pulse draws over one Shift key of the drawn keyboard.
#pragma once

#include "Core/Appearance/Rect.hpp"

#include <map>
#include <string>
#include <vector>

namespace velk {

struct ShiftKeyOutline {
    static constexpr double lineWidth = 3;

    // The key's rectangle; the stroke runs along its edge.
    Rect frame;
    double cornerRadius = 0;

    // One outline for each of "shift" and "shift2", in that order, that the keys hold; a keyboard without
    // Shift keys has none.
    [[nodiscard]] static std::vector<ShiftKeyOutline> over(const std::map<std::string, Rect>& keys);

    bool operator==(const ShiftKeyOutline&) const = default;
};

}  // namespace velk
