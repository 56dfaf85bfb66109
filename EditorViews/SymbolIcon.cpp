#include "EditorViews/SymbolIcon.hpp"

#include "KeyboardViews/SymbolImage.hpp"

#include <QPixmap>

namespace velk {

QIcon SymbolIcon::make(std::string_view systemName, double pointSize, const QColor& color) {
    const auto symbol = SymbolImage::make(systemName, pointSize);
    if (!symbol) {
        return {};
    }
    QIcon icon;
    for (const double density : {1.0, 2.0}) {
        icon.addPixmap(QPixmap::fromImage(symbol->tinted(color, density)));
    }
    return icon;
}

}  // namespace velk
