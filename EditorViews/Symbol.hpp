// A symbol image at a point size, drawn in one colour centred in a rectangle; nothing when the program ships
// no drawing of that name.
#pragma once

#include "KeyboardViews/SymbolImage.hpp"

#include <QColor>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <string_view>

class QPainter;

namespace velk {

class Symbol {
public:
    Symbol(std::string_view name, double pointSize);

    // In points; empty when there is no drawing.
    [[nodiscard]] QSizeF size() const;
    void paint(QPainter& painter, const QRectF& in, const QColor& color) const;

private:
    std::optional<SymbolImage> image_;
};

}  // namespace velk
