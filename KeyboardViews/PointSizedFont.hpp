// Fonts sized in the views' points, a point being one logical pixel as in the rest of their geometry.
#pragma once

#include <QFont>

namespace velk {

class PointSizedFont {
public:
    PointSizedFont() = delete;

    // The font at `points`. Qt's pixel sizes are whole numbers; a point size converted at the screen's
    // logical resolution keeps fractional sizes.
    [[nodiscard]] static QFont sized(QFont font, double points);
    [[nodiscard]] static QFont system(double points, QFont::Weight weight = QFont::Normal);
};

}  // namespace velk
