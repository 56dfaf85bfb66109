/*
 * Wraps an image made once in the constructor; when none could be made, the size is empty and
 * painting returns early.
 */
#include "EditorViews/Symbol.hpp"

#include <QPaintDevice>
#include <QPainter>

namespace velk {

Symbol::Symbol(std::string_view name, double pointSize) : image_(SymbolImage::make(name, pointSize)) {}

QSizeF Symbol::size() const { return image_ ? QSizeF(image_->width(), image_->height()) : QSizeF(); }

void Symbol::paint(QPainter& painter, const QRectF& in, const QColor& color) const {
    if (!image_) return;
    // The tint takes the device's pixel ratio, while the rectangle below stays in logical units.
    const QImage tinted = image_->tinted(color, painter.device()->devicePixelRatioF());
    const QSizeF size = this->size();
    painter.drawImage(
        QRectF(in.center().x() - size.width() / 2, in.center().y() - size.height() / 2, size.width(), size.height()),
        tinted);
}

}  // namespace velk
