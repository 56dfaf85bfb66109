/*
 * Paints the fill and the border of one rounded rectangle as two steps, so that content can be
 * drawn between them.
 */
#include "EditorViews/DrawnKeyboardFrame.hpp"

#include "EditorViews/EditorColor.hpp"

#include <QPainter>
#include <QPainterPath>

namespace velk {

void DrawnKeyboardFrame::paintFill(QPainter& painter, const QRectF& border, const QPalette& palette) {
    QPainterPath shape;
    shape.addRoundedRect(border, cornerRadius, cornerRadius);
    painter.fillPath(shape, EditorColor::primary(palette, 0.04));
}

void DrawnKeyboardFrame::paintBorder(QPainter& painter, const QRectF& border, const QPalette& palette) {
    // A pen is centred on its path, so the path moves in by half the line, 0.75. The radius
    // shrinks to 13.25, which keeps the outer edge at 14.
    const double half = lineWidth / 2;
    painter.setPen(QPen(EditorColor::secondary(palette, 0.5), lineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(border.adjusted(half, half, -half, -half), cornerRadius - half, cornerRadius - half);
}

}  // namespace velk
