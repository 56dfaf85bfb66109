#include "Platform/Desktop/MoveInto.hpp"

#include <QWidget>

#include <algorithm>

namespace velk {

QPoint originInside(const QRect& frame, const QRect& into) {
    // With y growing downward the top edge is the smaller y, so the vertical clamp has the horizontal one's
    // form: the lower bound wins when the frame is too tall, which keeps its top at the rectangle's top.
    const int x = std::max(into.x(), std::min(into.x() + into.width() - frame.width(), frame.x()));
    const int y = std::max(into.y(), std::min(into.y() + into.height() - frame.height(), frame.y()));
    return {x, y};
}

void move(QWidget& panel, const QRect& into) { panel.move(originInside(panel.frameGeometry(), into)); }

}  // namespace velk
