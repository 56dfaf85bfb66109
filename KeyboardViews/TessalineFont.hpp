// The program's shipped Shavian font family for Qt views, with the system font standing in when it cannot
// be loaded.
#pragma once

#include <QFont>

namespace velk {

class TessalineFont {
public:
    TessalineFont() = delete;

    // The font at `size` points, a point being one logical pixel as in the rest of the views' geometry.
    [[nodiscard]] static QFont font(double size);
};

}  // namespace velk
