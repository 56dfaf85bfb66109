/*
 * Converts sizes in logical pixels into the point sizes Qt fonts take, using the primary screen's
 * vertical resolution.
 */
#include "KeyboardViews/PointSizedFont.hpp"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace velk {

QFont PointSizedFont::sized(QFont font, double points) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dotsPerInch = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    // At 96 dots per inch, 16 becomes 16 * 72 / 96 = 12 points.
    font.setPointSizeF(points * 72.0 / dotsPerInch);
    return font;
}

QFont PointSizedFont::system(double points, QFont::Weight weight) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setWeight(weight);
    return sized(font, points);
}

}  // namespace velk
