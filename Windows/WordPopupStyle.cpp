#include "Windows/WordPopupStyle.hpp"

#include <QPainter>
#include <QPainterPath>

namespace velk {

namespace {

constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 3;
constexpr double cornerRadius = 6;

}  // namespace

QMargins wordPopupPadding() { return {horizontalPadding, verticalPadding, horizontalPadding, verticalPadding}; }

void wordPopupBackground(QPainter& painter, const QRectF& rectangle, const QPalette& palette) {
    QPainterPath ground;
    ground.addRoundedRect(rectangle, cornerRadius, cornerRadius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ground, palette.color(QPalette::Window));
    painter.restore();
}

}  // namespace velk
