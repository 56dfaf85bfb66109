#include "EditorViews/SymbolButton.hpp"

#include "EditorViews/SymbolIcon.hpp"

#include <QEvent>

#include <cmath>
#include <utility>

namespace velk {

SymbolButton::SymbolButton(const QString& title, std::string systemImage, QWidget* parent)
    : QToolButton(parent), systemImage_(std::move(systemImage)) {
    setText(title);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tint();
}

void SymbolButton::setSymbolSize(double points) {
    symbolSize_ = points;
    tint();
}

void SymbolButton::setSymbolColor(std::optional<QColor> color) {
    symbolColor_ = std::move(color);
    tint();
}

void SymbolButton::changeEvent(QEvent* event) {
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        tint();
    }
}

void SymbolButton::tint() {
    const QColor color = symbolColor_.value_or(palette().color(QPalette::ButtonText));
    const int side = static_cast<int>(std::ceil(symbolSize_));
    setIconSize({side, side});
    setIcon(SymbolIcon::make(systemImage_, symbolSize_, color));
}

}  // namespace velk
