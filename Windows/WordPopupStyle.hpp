// What the word popup's views share: the room around their content and the rounded ground under it.
#pragma once

#include <QMargins>
#include <QPalette>
#include <QRectF>

class QPainter;

namespace velk {

// 8 points on the left and right, 3 above and below.
[[nodiscard]] QMargins wordPopupPadding();
// Fills the rectangle with the window's ground colour, its corners rounded by 6 points.
void wordPopupBackground(QPainter& painter, const QRectF& rectangle, const QPalette& palette);

}  // namespace velk
