// The colours of the editor's views, taken from the palette so that they follow its light or dark scheme.
#pragma once

#include <QColor>
#include <QPalette>

namespace velk {

class EditorColor {
public:
    EditorColor() = delete;

    // The window's background, which captions set into a frame's edge stand on.
    [[nodiscard]] static QColor editorBackground(const QPalette& palette);
    // The background of content standing above the window: bubbles and cards.
    [[nodiscard]] static QColor systemBackground(const QPalette& palette);
    // Text and strokes at the primary and secondary strength, each further scaled by `opacity`.
    [[nodiscard]] static QColor primary(const QPalette& palette, double opacity = 1);
    [[nodiscard]] static QColor secondary(const QPalette& palette, double opacity = 1);
    // The user's accent colour.
    [[nodiscard]] static QColor accent(const QPalette& palette, double opacity = 1);
    // The soft fill behind the editor's controls and its one-line ligature strip.
    [[nodiscard]] static QColor controlFill(const QPalette& palette);
    [[nodiscard]] static QColor red(const QPalette& palette);
    [[nodiscard]] static QColor orange(const QPalette& palette, double opacity = 1);
    [[nodiscard]] static QColor green(const QPalette& palette);
    [[nodiscard]] static bool isDark(const QPalette& palette);
};

}  // namespace velk
