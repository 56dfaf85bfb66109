#pragma once

namespace velk {

class KeyCapCornerRadius {
public:
    KeyCapCornerRadius() = delete;

    // The configured radius, but at most a quarter of the cap's shorter side; 0 unless both are positive.
    [[nodiscard]] static double radius(double configuredRadius, double capWidth, double capHeight);
};

}  // namespace velk
