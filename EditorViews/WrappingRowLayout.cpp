/*
 * Adapts WrappingRow's arithmetic to Qt's layout protocol. Size hints, height for width and the
 * final placing all go through frames(), so the height promised for a width matches the lines set
 * at that width. Margins are taken off before frames() and added back after it.
 */
#include "EditorViews/WrappingRowLayout.hpp"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velk {

namespace {

// Rounds up, so that a fractional size such as 38.2 becomes 39 and nothing is cut off.
QSize ceiled(Size size) { return {static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height))}; }

}  // namespace

WrappingRowLayout::WrappingRowLayout(WrappingRow row, QWidget* parent) : QLayout(parent), row_(row) {}

// The layout owns its items. takeAt(0) gives null once the list is empty, which ends the loop.
WrappingRowLayout::~WrappingRowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void WrappingRowLayout::addItem(QLayoutItem* item) { items_.append(item); }

// Qt walks a layout by index until it gets null, so an index out of range is an ordinary question,
// not an error.
QLayoutItem* WrappingRowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* WrappingRowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

QList<QLayoutItem*> WrappingRowLayout::shownItems() const {
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : items_) {
        // Empty items, such as those of hidden widgets, take neither a place nor a gap.
        if (!item->isEmpty()) shown.append(item);
    }
    return shown;
}

std::vector<Rect> WrappingRowLayout::frames(double width) const {
    std::vector<Size> sizes;
    for (const QLayoutItem* item : shownItems()) {
        const QSize ideal = item->sizeHint();
        if (ideal.width() > width) {
            // The width is rounded down, so the narrowed item never exceeds the space, and a
            // negative width counts as zero.
            const int available = static_cast<int>(std::floor(std::max(0.0, width)));
            const int height = item->hasHeightForWidth() ? item->heightForWidth(available) : ideal.height();
            sizes.push_back({static_cast<double>(available), static_cast<double>(height)});
        } else {
            sizes.push_back({static_cast<double>(ideal.width()), static_cast<double>(ideal.height())});
        }
    }
    return WrappingRow::frames(sizes, width, row_.spacing, row_.lineSpacing);
}

QSize WrappingRowLayout::sizeHint() const {
    const QMargins margins = contentsMargins();
    // An infinite width never forces a break, so the preferred size is that of one line.
    return ceiled(WrappingRow::size(frames(std::numeric_limits<double>::infinity()))).grownBy(margins);
}

QSize WrappingRowLayout::minimumSize() const {
    int widest = 0;
    for (const QLayoutItem* item : shownItems()) widest = std::max(widest, item->minimumSize().width());
    const QMargins margins = contentsMargins();
    // The widest single item sets the minimum width. The height stays at the margins alone, since
    // the real one depends on the width and comes from heightForWidth().
    return QSize(widest, 0).grownBy(margins);
}

int WrappingRowLayout::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    const double inner = std::max(0, width - margins.left() - margins.right());
    return ceiled(WrappingRow::size(frames(inner))).height() + margins.top() + margins.bottom();
}

void WrappingRowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    const std::vector<Rect> placed = frames(inner.width());
    // The same filter and order as in frames(), so index i means the same item in both lists.
    const QList<QLayoutItem*> shown = shownItems();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const Rect& frame = placed[static_cast<std::size_t>(i)];
        shown[i]->setGeometry(QRectF(inner.x() + frame.x, inner.y() + frame.y, frame.width, frame.height).toRect());
    }
}

}  // namespace velk
