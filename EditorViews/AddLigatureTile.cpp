/*
 * Sizes and paints a button from a single letter size. The contents rectangle is the drawn tile,
 * and the margins around it only widen where it takes clicks: sizeHint adds them and paintEvent
 * leaves them out.
 */
#include "EditorViews/AddLigatureTile.hpp"

#include "EditorViews/EditorColor.hpp"
#include "EditorViews/LetterTile.hpp"
#include "EditorViews/Mouseover.hpp"

#include <QPainter>

#include <cmath>

namespace velk {

AddLigatureTile::AddLigatureTile(double letterSize, QWidget* parent)
    : QAbstractButton(parent), proportions_{letterSize}, plus_("plus", 0.8 * letterSize) {
    setContentsMargins(hitOutset, hitOutset, hitOutset, hitOutset);
    setFocusPolicy(Qt::TabFocus);
    setObjectName("addLigature");
    setAccessibleName("addLigature");
    mouseover(*this, "Add a ligature");
}

QSize AddLigatureTile::sizeHint() const {
    // Rounded up so that no fraction is cut off. A tile width of 21 gives 31.5, so 32, and the
    // margin of 5 on both sides makes 42.
    return QSize(static_cast<int>(std::ceil(1.5 * proportions_.tileWidth())),
                 static_cast<int>(std::ceil(proportions_.tileHeight())))
        .grownBy(contentsMargins());
}

void AddLigatureTile::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(contentsRect());
    QColor accent = EditorColor::accent(palette());
    // Only the plus dims while pressed; the outline asks for its own accent below.
    if (isDown()) accent.setAlphaF(accent.alphaF() * 0.6f);
    plus_.paint(painter, tile, accent);
    LetterTile::paintOutline(painter, tile, proportions_.letterSize, EditorColor::accent(palette(), 0.7), 1.5, true);
}

}  // namespace velk
