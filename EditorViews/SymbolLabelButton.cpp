/*
 * Keeps the symbol's name, size and optional colour, and renders the icon anew from them whenever
 * size, colour or palette changes. The constructor ends with a first rendering, so the button has
 * its icon from the start.
 */
#include "EditorViews/SymbolLabelButton.hpp"

#include "EditorViews/SymbolIcon.hpp"

#include <QEvent>

#include <cmath>
#include <utility>

namespace velk {

SymbolLabelButton::SymbolLabelButton(const QString& title, std::string systemImage, QWidget* parent)
    : QToolButton(parent), systemImage_(std::move(systemImage)) {
    setText(title);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tint();
}

void SymbolLabelButton::setIdentifier(const QString& identifier) {
    setObjectName(identifier);
    setAccessibleName(identifier);
}

void SymbolLabelButton::setSymbolSize(double points) {
    symbolSize_ = points;
    tint();
}

void SymbolLabelButton::setSymbolColor(std::optional<QColor> color) {
    symbolColor_ = std::move(color);
    tint();
}

void SymbolLabelButton::changeEvent(QEvent* event) {
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        tint();
    }
}

void SymbolLabelButton::tint() {
    // Read from the palette at each call, so without a colour of its own the symbol follows the
    // theme.
    const QColor color = symbolColor_.value_or(palette().color(QPalette::ButtonText));
    // Rounded up so that a fractional size is not squeezed: 16.5 gets a side of 17.
    const int side = static_cast<int>(std::ceil(symbolSize_));
    setIconSize({side, side});
    setIcon(SymbolIcon::make(systemImage_, symbolSize_, color));
}

}  // namespace velk
