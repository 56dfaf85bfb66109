#include "EditorViews/SymbolIcon.hpp"

#include "KeyboardViews/SymbolImage.hpp"

#include <QPixmap>

namespace velk {

namespace {

constexpr float disabledOpacity = 0.3F;

}  // namespace

QIcon SymbolIcon::make(std::string_view systemName, double pointSize, const QColor& color) {
    const auto symbol = SymbolImage::make(systemName, pointSize);
    if (!symbol) {
        return {};
    }
    // Disabled, the same colour faded: the desktop's own greying keeps light symbols bright on dark windows.
    QColor faded = color;
    faded.setAlphaF(color.alphaF() * disabledOpacity);
    QIcon icon;
    for (const double density : {1.0, 2.0}) {
        icon.addPixmap(QPixmap::fromImage(symbol->tinted(color, density)), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(symbol->tinted(faded, density)), QIcon::Disabled);
    }
    return icon;
}

}  // namespace velk
