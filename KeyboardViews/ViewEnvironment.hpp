// What the views read from their surroundings: the colour scheme and the accessibility wishes.
#pragma once

class QWidget;

namespace velk {

struct ViewEnvironment {
    bool isDark = false;
    bool reduceMotion = false;
    bool reduceTransparency = false;

    bool operator==(const ViewEnvironment&) const = default;

    // The scheme of the widget's palette: dark when its window colour is.
    [[nodiscard]] static ViewEnvironment of(const QWidget& widget);
};

}  // namespace velk
