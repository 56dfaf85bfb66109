// A rectangle in points from its top-left corner, y growing downward, for the geometry the views share.
#pragma once

namespace velk {

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] double minX() const { return x; }
    [[nodiscard]] double midX() const { return x + width / 2; }
    [[nodiscard]] double maxX() const { return x + width; }
    [[nodiscard]] double minY() const { return y; }
    [[nodiscard]] double midY() const { return y + height / 2; }
    [[nodiscard]] double maxY() const { return y + height; }
    // Minimum edges inside, maximum edges outside, so rectangles that tile the plane share no point.
    [[nodiscard]] bool contains(double pointX, double pointY) const {
        return pointX >= minX() && pointX < maxX() && pointY >= minY() && pointY < maxY();
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace velk
