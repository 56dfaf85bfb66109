// The look of the editor's frames: a softly filled rounded rectangle under the content and its thin border
// over it.
#pragma once

#include <QPalette>
#include <QRectF>

class QPainter;

namespace velk {

class DrawnKeyboardFrame {
public:
    static constexpr double cornerRadius = 14;
    static constexpr double lineWidth = 1.5;

    DrawnKeyboardFrame() = delete;

    static void paintFill(QPainter& painter, const QRectF& border, const QPalette& palette);
    // Stroked inside the border's rectangle.
    static void paintBorder(QPainter& painter, const QRectF& border, const QPalette& palette);
};

}  // namespace velk
