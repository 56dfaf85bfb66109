// Views grabbed as PNG images under rendered/ in the light and in the dark colour scheme, for a person to
// look at.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

namespace velk::testing {

// The desktop's dark scheme, as the palette of a window.
inline QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::WindowText, QColor(0xE8, 0xE8, 0xE8));
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    dark.setColor(QPalette::Text, QColor(0xE8, 0xE8, 0xE8));
    dark.setColor(QPalette::Button, QColor(0x33, 0x33, 0x33));
    dark.setColor(QPalette::ButtonText, QColor(0xE8, 0xE8, 0xE8));
    dark.setColor(QPalette::PlaceholderText, QColor(0x9A, 0x9A, 0x9A));
    dark.setColor(QPalette::ToolTipBase, QColor(0x33, 0x33, 0x33));
    dark.setColor(QPalette::ToolTipText, QColor(0xE8, 0xE8, 0xE8));
    dark.setColor(QPalette::Highlight, QColor(0x0A, 0x84, 0xFF));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x70, 0x70, 0x70));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x70, 0x70, 0x70));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x70, 0x70, 0x70));
    return dark;
}

// Saves rendered/<name>-light.png and rendered/<name>-dark.png; `schemeChanged` lets a view that reads its
// scheme once take the new one before it is grabbed.
inline void renderInBothSchemes(QWidget& view, const std::string& name,
                                const std::function<void()>& schemeChanged = {}) {
    std::filesystem::create_directories("rendered");
    const QPalette light = view.palette();
    for (const bool dark : {false, true}) {
        view.setPalette(dark ? darkPalette() : light);
        if (schemeChanged) {
            schemeChanged();
        }
        view.grab().save(QString::fromStdString("rendered/" + name + (dark ? "-dark.png" : "-light.png")));
    }
    view.setPalette(light);
}

}  // namespace velk::testing
