#include "EditorViews/ShrinkingLine.hpp"

#include <QFontMetricsF>

#include <algorithm>

namespace velk {

ShrinkingLine ShrinkingLine::fitted(const QString& text, const QFont& font, double room, double leastScale) {
    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural <= room || natural <= 0) {
        return {font, text, 1};
    }
    // Hinting keeps widths from scaling exactly with the size, so the size steps down until the text fits.
    double scale = std::max(leastScale, room / natural);
    QFont shrunk = font;
    for (int step = 0;; ++step) {
        shrunk.setPointSizeF(font.pointSizeF() * scale);
        const double width = QFontMetricsF(shrunk).horizontalAdvance(text);
        if (width <= room) {
            return {shrunk, text, scale};
        }
        if (scale <= leastScale || step == 8) break;
        scale = std::max(leastScale, scale * room / width * 0.99);
    }
    return {shrunk, QFontMetricsF(shrunk).elidedText(text, Qt::ElideRight, std::max(0.0, room)), scale};
}

}  // namespace velk
