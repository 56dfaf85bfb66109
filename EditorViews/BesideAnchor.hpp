// Where a popup stands next to the thing it belongs to without covering it: above or below the anchor,
// or beside it when neither fits, kept inside the area with a margin. Coordinates grow downward from the
// area's top-left corner, as the views' are.
#pragma once

#include "Core/Appearance/Point.hpp"
#include "Core/Appearance/Rect.hpp"
#include "Core/Appearance/Size.hpp"

namespace velk {

struct BesideAnchor {
    // Between the popup and the anchor, and between the popup and the area's edges.
    static constexpr double margin = 8;

    // In the coordinates of the bounds the popups are placed in, with their origin at (0, 0).
    Rect anchor;

    // The top-left point of a popup of `size` next to `anchor` inside `area`.
    [[nodiscard]] static Point origin(Size size, const Rect& anchor, const Rect& area);
    // What a popup is measured against: the bounds less a margin on every side, never below zero.
    [[nodiscard]] static Size proposal(Size bounds);
    // The frame of a popup of the measured size in `bounds`, the anchor moved by the bounds' origin.
    [[nodiscard]] Rect frame(Size measured, const Rect& bounds) const;

    bool operator==(const BesideAnchor&) const = default;
};

}  // namespace velk
