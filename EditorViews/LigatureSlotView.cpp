/*
 * A checkable button whose checked state means that its slot is being edited. The owner sets that
 * state and the glyph through display, and painting reads both; a click only emits the button's
 * signal.
 */
#include "EditorViews/LigatureSlotView.hpp"

#include "EditorViews/EditorColor.hpp"
#include "EditorViews/LetterTile.hpp"

#include <QPainter>

#include <cmath>

namespace velk {

namespace {

const char* slotName(LigatureRow::Slot slot) {
    switch (slot) {
        case LigatureRow::Slot::first:
            return "first";
        case LigatureRow::Slot::second:
            return "second";
        case LigatureRow::Slot::ligature:
            return "ligature";
    }
    return "first";
}

}  // namespace

LigatureSlotView::LigatureSlotView(std::size_t row, LigatureRow::Slot slot, double letterSize, QWidget* parent)
    : QAbstractButton(parent), row_(row), slot_(slot), proportions_{letterSize} {
    // The margins belong to the widget and so take clicks, while painting keeps to contentsRect
    // inside them.
    setContentsMargins(hitOutset, hitOutset, hitOutset, hitOutset);
    setCheckable(true);
    // Clicking a slot leaves the keyboard focus where it is.
    setFocusPolicy(Qt::NoFocus);
    const QString name = identifier(row, slot);
    setObjectName(name);
    setAccessibleName(name);
}

QString LigatureSlotView::identifier(std::size_t row, LigatureRow::Slot slot) {
    return QString("ligatureSlot-%1-%2").arg(row).arg(slotName(slot));
}

void LigatureSlotView::display(const std::string& glyph, bool isCurrent) {
    // The list calls this for each slot at every refresh, so unchanged slots return without a
    // repaint.
    if (glyph == glyph_ && isCurrent == isChecked()) return;
    glyph_ = glyph;
    // Assistive tools read the glyph.
    setAccessibleDescription(QString::fromStdString(glyph));
    setChecked(isCurrent);
    update();
}

// At letter size 17 the tile is 23 by 26, and 5 points of margin on each side make the hint 33 by
// 36.
QSize LigatureSlotView::sizeHint() const {
    return QSize(static_cast<int>(std::ceil(proportions_.tileWidth())),
                 static_cast<int>(std::ceil(proportions_.tileHeight())))
        .grownBy(contentsMargins());
}

void LigatureSlotView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRectF tile(contentsRect());
    const double size = proportions_.letterSize;
    LetterTile::paint(painter, tile, glyph_, size, isCurrent(), palette());
    // Being edited comes before being empty: an empty slot under editing gets the solid accent
    // border, not the dashed one.
    if (isCurrent()) {
        LetterTile::paintOutline(painter, tile, size, EditorColor::accent(palette()), 2, false);
    } else if (glyph_.empty()) {
        LetterTile::paintOutline(painter, tile, size, EditorColor::secondary(palette(), 0.7), 1.5, true);
    }
}

}  // namespace velk
