/*
 * Converts between the keys' natural coordinates and a drawing of a given width, using one scale
 * for both axes.
 */
#include "Windows/ViewedKeyboard.hpp"

#include <algorithm>
#include <utility>

namespace velk {

// The faces are built from layer_, as the parameter is already moved from.
ViewedKeyboard::ViewedKeyboard(KeyLayerModel layer)
    : layer_(std::move(layer)), restingFaces_(KeyboardFaces::physicalKeys(layer_, false)) {}

Size ViewedKeyboard::paddedSize() const {
    const Size natural = restingFaces_.naturalSize();
    return {natural.width + 2 * margin(), natural.height + 2 * margin()};
}

double ViewedKeyboard::scale(double drawnWidth) const {
    const double width = paddedSize().width;
    // An empty keyboard gets scale 1, which keeps natural() from dividing by zero.
    return width > 0 ? drawnWidth / width : 1;
}

double ViewedKeyboard::height(double drawnWidth) const { return paddedSize().height * scale(drawnWidth); }

Point ViewedKeyboard::natural(Point drawn, double drawnWidth) const {
    const double k = scale(drawnWidth);
    return {drawn.x / k - margin(), drawn.y / k - margin()};
}

double ViewedKeyboard::calloutDrop(double originY, double headroom, double drawnWidth) const {
    // With origin -50, margin 6, headroom 20 and scale 2, the drop is 50 - 6 - 10 = 34; an origin
    // of -10 gives 0.
    return std::max(0.0, -originY - margin() - headroom / scale(drawnWidth));
}

}  // namespace velk
