/*
 * Calls a widget dark when its palette's window colour has a lightness below 128 of 255.
 */
#include "KeyboardViews/ViewEnvironment.hpp"

#include <QPalette>
#include <QWidget>

namespace velk {

ViewEnvironment ViewEnvironment::of(const QWidget& widget) {
    return {.isDark = widget.palette().color(QPalette::Window).lightness() < 128,
            .reduceMotion = false,
            .reduceTransparency = false};
}

}  // namespace velk
