// The keyboard the viewer draws: a layer's physical keys without the modifier row, drawn with a margin of
// one key spacing on every side at whatever width the panel gives it. Rebuilt from the keyboard state's
// current layer whenever it is needed, so it never shows a layer that is gone.
#pragma once

#include "Core/Appearance/Point.hpp"
#include "Core/Appearance/Size.hpp"
#include "Core/Keys/KeyLayerModel.hpp"
#include "Keyboard/KeyboardFaces.hpp"
#include "Keyboard/KeyboardGrid.hpp"

namespace velk {

class ViewedKeyboard {
public:
    explicit ViewedKeyboard(KeyLayerModel layer);

    [[nodiscard]] const KeyboardFaces& restingFaces() const { return restingFaces_; }
    [[nodiscard]] const KeyLayerModel& layer() const { return layer_; }
    [[nodiscard]] KeyboardGrid grid() const { return restingFaces_.grid(); }

    // The key spacing, which is also the margin around the keys.
    [[nodiscard]] double margin() const { return restingFaces_.keySpacing(); }
    // The natural size with its margins, whose proportions every drawing keeps.
    [[nodiscard]] Size paddedSize() const;
    // Drawn points per natural point in a drawing of the width.
    [[nodiscard]] double scale(double drawnWidth) const;
    // The height of a drawing of the width.
    [[nodiscard]] double height(double drawnWidth) const;
    // A point of a drawing of the width in the natural coordinates of the keys (origin at the key area's
    // top-left corner).
    [[nodiscard]] Point natural(Point drawn, double drawnWidth) const;
    // How far down a long-press callout whose top is at `originY` (natural coordinates) must move so that it
    // rises no further than the margin and the headroom (drawn points) above the keys.
    [[nodiscard]] double calloutDrop(double originY, double headroom, double drawnWidth) const;

private:
    KeyLayerModel layer_;
    KeyboardFaces restingFaces_;
};

}  // namespace velk
