// A shipped symbol as the icon of a button or label, in one colour at a point size.
#pragma once

#include <QColor>
#include <QIcon>

#include <string_view>

namespace velk {

class SymbolIcon {
public:
    SymbolIcon() = delete;

    // Drawn for ordinary and doubled pixel densities; empty when no symbol has the name.
    [[nodiscard]] static QIcon make(std::string_view systemName, double pointSize, const QColor& color);
};

}  // namespace velk
