/*
 * Picks a side for a popup by comparing the room around its anchor, then moves the popup inside
 * the area. frame shifts the anchor into the area's coordinates and leaves the choice to origin.
 */
#include "EditorViews/BesideAnchor.hpp"

#include <algorithm>

namespace velk {

Point BesideAnchor::origin(Size size, const Rect& anchor, const Rect& area) {
    const double w = size.width;
    const double h = size.height;
    const double roomAbove = anchor.minY() - area.minY() - margin;
    const double roomBelow = area.maxY() - anchor.maxY() - margin;
    const double roomLeft = anchor.minX() - area.minX() - margin;
    const double roomRight = area.maxX() - anchor.maxX() - margin;

    // Each room has one margin taken off already, and a second is asked for here, towards the
    // area's edge. With 100 above the anchor the room is 92, so a popup up to 84 high fits.
    const bool fitsAboveOrBelow = h + margin <= roomAbove || h + margin <= roomBelow;
    if (!fitsAboveOrBelow && std::max(roomLeft, roomRight) >= w + margin) {
        const double x = roomLeft <= roomRight ? anchor.maxX() + margin : anchor.minX() - w - margin;
        double y = anchor.midY() - h / 2;
        y = std::min(y, area.maxY() - h - margin);
        // Applied last so that the top edge wins when both limits can't be met.
        y = std::max(y, area.minY() + margin);
        return {x, y};
    }
    double y = roomAbove <= roomBelow ? anchor.maxY() + margin : anchor.minY() - h - margin;
    y = std::max(y, area.minY() + margin);
    double x = anchor.midX() - w / 2;
    x = std::min(x, area.maxX() - w - margin);
    x = std::max(x, area.minX() + margin);
    return {x, y};
}

Size BesideAnchor::proposal(Size bounds) {
    return {std::max(0.0, bounds.width - 2 * margin), std::max(0.0, bounds.height - 2 * margin)};
}

Rect BesideAnchor::frame(Size measured, const Rect& bounds) const {
    const Rect moved{anchor.x + bounds.x, anchor.y + bounds.y, anchor.width, anchor.height};
    const Point at = origin(measured, moved, bounds);
    return {at.x, at.y, measured.width, measured.height};
}

}  // namespace velk
