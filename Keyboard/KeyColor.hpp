// A colour as the views draw it: red, green, blue and opacity, each from 0 to 1.
#pragma once

namespace velk {

struct KeyColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1;

    [[nodiscard]] static constexpr KeyColor white(double level, double opacity = 1) {
        return {level, level, level, opacity};
    }
    // Black in the light scheme, white in the dark one.
    [[nodiscard]] static constexpr KeyColor ink(bool isDark, double opacity = 1) {
        return white(isDark ? 1 : 0, opacity);
    }
    [[nodiscard]] constexpr KeyColor withOpacity(double newOpacity) const { return {red, green, blue, newOpacity}; }

    bool operator==(const KeyColor&) const = default;
};

}  // namespace velk
