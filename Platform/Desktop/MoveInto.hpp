// Moving a window inside a rectangle as far as it fits, keeping its size.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace velk {

// The top-left corner that puts the frame inside the rectangle, in Qt's coordinates (origin top-left, y
// growing downward). A frame wider than the rectangle keeps its left edge at the rectangle's left, one
// taller keeps its top edge at the rectangle's top; a frame already inside stays where it is.
[[nodiscard]] QPoint originInside(const QRect& frame, const QRect& into);

// Moves the window (its frame, title bar included) by originInside; its size does not change.
void move(QWidget& panel, const QRect& into);

}  // namespace velk
