/*
 * Derives colours from the palette passed in: a role as it is, a role with its alpha replaced, or
 * one of two fixed shades picked by how dark the window is. Nothing is cached, so a caller has to
 * ask again after a palette change.
 */
#include "EditorViews/EditorColor.hpp"

namespace velk {

namespace {

// How strongly primary and secondary text show over the window.
constexpr double primaryStrength = 0.85;
constexpr double secondaryStrength = 0.5;

// Sets the alpha outright, so any transparency the palette colour had is lost.
QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

}  // namespace

// Lightness runs from 0 to 255, so 127 counts as dark and 128 as light.
bool EditorColor::isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

QColor EditorColor::editorBackground(const QPalette& palette) { return palette.color(QPalette::Window); }

QColor EditorColor::systemBackground(const QPalette& palette) { return palette.color(QPalette::Base); }

QColor EditorColor::primary(const QPalette& palette, double opacity) {
    return withOpacity(palette.color(QPalette::WindowText), primaryStrength * opacity);
}

QColor EditorColor::secondary(const QPalette& palette, double opacity) {
    return withOpacity(palette.color(QPalette::WindowText), secondaryStrength * opacity);
}

QColor EditorColor::accent(const QPalette& palette, double opacity) {
    return withOpacity(palette.color(QPalette::Highlight), opacity);
}

// The two strengths multiply: 0.85 * 0.07 gives an alpha of about 0.06.
QColor EditorColor::controlFill(const QPalette& palette) { return primary(palette, 0.07); }

QColor EditorColor::red(const QPalette& palette) { return isDark(palette) ? QColor(255, 69, 58) : QColor(255, 59, 48); }

QColor EditorColor::orange(const QPalette& palette, double opacity) {
    return withOpacity(isDark(palette) ? QColor(255, 159, 10) : QColor(255, 149, 0), opacity);
}

QColor EditorColor::green(const QPalette& palette) {
    return isDark(palette) ? QColor(50, 215, 75) : QColor(40, 205, 65);
}

}  // namespace velk
