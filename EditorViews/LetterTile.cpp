/*
 * Draws a glyph centred on a rounded tile, shrinking or cutting the text to the tile's width. The
 * widget only works out where its tile goes and leaves the drawing to the static paint(), which
 * other views can call with their own painter. The fill, outline and text all scale from the
 * letter size and the rectangle passed in.
 */
#include "EditorViews/LetterTile.hpp"

#include "Core/Keys/KeyModel.hpp"
#include "EditorViews/EditorColor.hpp"
#include "EditorViews/ShrinkingLine.hpp"
#include "KeyboardViews/TessalineFont.hpp"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velk {

namespace {

// Both paint() and shownText() fit through here, so the text reported for a given room is the text
// drawn in it.
ShrinkingLine fittedLine(const std::string& glyph, double letterSize, double room) {
    return ShrinkingLine::fitted(QString::fromStdString(KeyModel::legend(glyph)), TessalineFont::font(letterSize), room,
                                 LetterTile::leastScale);
}

}  // namespace

LetterTile::LetterTile(std::string glyph, double letterSize, QSizeF size, bool isCurrent, QWidget* parent)
    : QWidget(parent), glyph_(std::move(glyph)), letterSize_(letterSize), size_(size), isCurrent_(isCurrent) {
    // The size hint is the upper limit. Since the minimum hint is zero, a layout may squeeze the
    // tile, which paintEvent() allows for.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setAccessibleName(QString::fromStdString(glyph_));
}

QSize LetterTile::sizeHint() const {
    // Rounded up so that a fractional size is not clipped: 20.4 becomes 21.
    return {static_cast<int>(std::ceil(size_.width())), static_cast<int>(std::ceil(size_.height()))};
}

QString LetterTile::shownText(const std::string& glyph, double letterSize, double room) {
    return fittedLine(glyph, letterSize, room).text;
}

void LetterTile::paint(QPainter& painter, const QRectF& tile, const std::string& glyph, double letterSize,
                       bool isCurrent, const QPalette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The corners follow the letter: size 20 gives a radius of 6. paintOutline() starts from the
    // same factor, so the line follows the fill.
    const double radius = 0.3 * letterSize;
    QPainterPath shape;
    shape.addRoundedRect(tile, radius, radius);
    painter.fillPath(shape, isCurrent ? EditorColor::accent(palette, 0.25) : EditorColor::secondary(palette, 0.1));
    paintOutline(painter, tile, letterSize, EditorColor::secondary(palette, 0.3), 1, false);

    // An empty glyph leaves a blank tile with its fill and outline.
    if (!glyph.empty()) {
        const ShrinkingLine line = fittedLine(glyph, letterSize, tile.width());
        painter.setFont(line.font);
        painter.setPen(EditorColor::primary(palette));
        painter.drawText(tile, Qt::AlignCenter | Qt::TextSingleLine, line.text);
    }
    // Gives the caller's painter back with its former font, pen and render hints.
    painter.restore();
}

void LetterTile::paintOutline(QPainter& painter, const QRectF& tile, double letterSize, const QColor& color,
                              double lineWidth, bool dashed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, lineWidth);
    // With a line width of 2 the pattern is {2, 1.5}, which comes to 4 and 3 points once Qt
    // multiplies it by the width.
    if (dashed) {
        // Qt counts dashes in line widths.
        pen.setDashPattern({4 / lineWidth, 3 / lineWidth});
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Stroked on the inside edge, so the line does not grow the tile.
    const double half = lineWidth / 2;
    // The inset path needs a smaller radius to stay parallel to the edge: letter size 20 and width
    // 2 give 6 - 1 = 5. A thick line on a small letter stops at 0.
    const double radius = std::max(0.0, 0.3 * letterSize - half);
    painter.drawRoundedRect(tile.adjusted(half, half, -half, -half), radius, radius);
    painter.restore();
}

void LetterTile::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The tile never exceeds its own size and is centred in spare space: 30 wide in a widget of 40
    // starts at x = 5, while in a widget of 20 it is drawn 20 wide from 0.
    const QSizeF drawn(std::min(size_.width(), static_cast<double>(width())),
                       std::min(size_.height(), static_cast<double>(height())));
    const QRectF tile(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn);
    paint(painter, tile, glyph_, letterSize_, isCurrent_, palette());
}

}  // namespace velk
