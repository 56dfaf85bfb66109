/*
 * Maps a keyboard size to a symbol name and a point size and renders that symbol, tinted, into one
 * icon at two pixel ratios.
 */
#include "EditorViews/KeyboardSizeIcon.hpp"

#include "KeyboardViews/SymbolImage.hpp"

#include <QPixmap>

namespace velk {

std::string_view KeyboardSizeIcon::symbolName(KeyboardSize size) {
    switch (size) {
        case KeyboardSize::compact:
            return "iphone";
        case KeyboardSize::midSize:
            return "ipad";
        case KeyboardSize::fullSize:
            return "ipad.landscape";
    }
    // A value that none of the cases names gets the compact symbol.
    return "iphone";
}

double KeyboardSizeIcon::pointSize(KeyboardSize size) { return size == KeyboardSize::fullSize ? 20 : 17; }

QIcon KeyboardSizeIcon::icon(KeyboardSize size, const QColor& color) {
    QIcon icon;
    const auto symbol = SymbolImage::make(symbolName(size), pointSize(size));
    // Without a symbol the caller gets a null QIcon, not an error.
    if (!symbol) return icon;
    for (const double ratio : {1.0, 2.0}) {
        icon.addPixmap(QPixmap::fromImage(symbol->tinted(color, ratio)));
    }
    return icon;
}

}  // namespace velk
