/*
 * Lays out three tiles made by the caller, with a plus sign and an arrow between them, in a row of
 * fixed size. The geometry is not stored: parts() computes it anew, and the size hint, the placing
 * of the tiles and the painting of the signs all read it, so they agree. The constructor must fill
 * tiles_ before any of them runs, because parts() dereferences all three pointers.
 */
#include "EditorViews/LigatureTiles.hpp"

#include "EditorViews/EditorColor.hpp"
#include "KeyboardViews/PointSizedFont.hpp"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velk {

namespace {

const QString plusSign = "+";
const QString arrowSign = QString::fromUtf8("\u2192");

}  // namespace

LigatureTiles::LigatureTiles(double letterSize, const TileMaker& tile, QWidget* parent)
    : QWidget(parent), proportions_{letterSize} {
    for (const LigatureRow::Slot slot : LigatureRow::allSlots) {
        QWidget* made = tile(slot);
        made->setParent(this);
        tiles_[static_cast<std::size_t>(slot)] = made;
    }
    // The row takes the widest margin of any tile on each side, so no tile's click area is cut off
    // at the row's edge.
    QMargins outset;
    for (const QWidget* made : tiles_) {
        const QMargins margins = made->contentsMargins();
        outset = QMargins(std::max(outset.left(), margins.left()), std::max(outset.top(), margins.top()),
                          std::max(outset.right(), margins.right()), std::max(outset.bottom(), margins.bottom()));
    }
    setContentsMargins(outset);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSizeF LigatureTiles::drawnSize(const QWidget& tile) const {
    // The hint includes the tile's click margins, which are taken off here. A hint smaller than
    // its margins would turn negative, hence the clamp to zero.
    const QSize hint = tile.sizeHint().shrunkBy(tile.contentsMargins());
    return {static_cast<double>(std::max(0, hint.width())), static_cast<double>(std::max(0, hint.height()))};
}

std::array<QRectF, 5> LigatureTiles::parts() const {
    const QFontMetricsF signs(PointSizedFont::system(proportions_.signSize()));
    const std::array<QSizeF, 5> sizes{drawnSize(*tiles_[0]), QSizeF(signs.horizontalAdvance(plusSign), signs.height()),
                                      drawnSize(*tiles_[1]), QSizeF(signs.horizontalAdvance(arrowSign), signs.height()),
                                      drawnSize(*tiles_[2])};
    double height = 0;
    for (const QSizeF& size : sizes) height = std::max(height, size.height());
    std::array<QRectF, 5> parts;
    const QMargins margins = contentsMargins();
    double x = margins.left();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Each part is centred on the tallest one: beside a tile 36 high, a sign 20 high starts
        // (36 - 20) / 2 = 8 below the top margin.
        parts[i] = QRectF(x, margins.top() + (height - sizes[i].height()) / 2, sizes[i].width(), sizes[i].height());
        x += sizes[i].width() + proportions_.gap();
    }
    return parts;
}

// The signs sit at indexes 1 and 3, so slots 0, 1 and 2 map to parts 0, 2 and 4.
QRectF LigatureTiles::drawnTile(LigatureRow::Slot slot) const { return parts()[2 * static_cast<std::size_t>(slot)]; }

QSize LigatureTiles::sizeHint() const {
    const auto parts = this->parts();
    const QMargins margins = contentsMargins();
    double height = 0;
    for (const QRectF& part : parts) height = std::max(height, part.height());
    // Rounded up so that fractional font widths are not clipped; the margins are added back
    // afterwards.
    return QSize(static_cast<int>(std::ceil(parts.back().right() - margins.left())),
                 static_cast<int>(std::ceil(height)))
        .grownBy(margins);
}

void LigatureTiles::resizeEvent(QResizeEvent* /*event*/) {
    const auto parts = this->parts();
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        // The margins go back around the drawn rectangle, so the widget covers its click area
        // while its drawing stays in place.
        tiles_[i]->setGeometry(parts[2 * i].toAlignedRect().marginsAdded(tiles_[i]->contentsMargins()));
    }
}

void LigatureTiles::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(PointSizedFont::system(proportions_.signSize()));
    painter.setPen(EditorColor::primary(palette()));
    const auto parts = this->parts();
    painter.drawText(parts[1], Qt::AlignCenter, plusSign);
    painter.drawText(parts[3], Qt::AlignCenter, arrowSign);
}

}  // namespace velk
