/*
 * Draws the strip of alternates and a highlight that slides between them. The geometry fixes the
 * widget's place and size once, in the constructor; after that select() is what changes the
 * drawing. Two orders meet here: characters, cell widths and the selection go by character index,
 * while `displayOrder` lists those indexes from left to right. cellLeft() and shownCells() walk
 * that list to turn an index into a place.
 */
#include "KeyboardViews/KeyCalloutView.hpp"

#include "Core/Appearance/AlternateTextWidth.hpp"
#include "Core/Definitions/KeyAlternateGlyphs.hpp"
#include "KeyboardViews/TessalineFont.hpp"

#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace velk {

namespace {

constexpr double cornerRadius = 8;
// Room around the strip for its shadow, which would otherwise be cut off at the widget's edge.
constexpr int shadowMargin = 8;

QString qText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

KeyCalloutView::KeyCalloutView(std::vector<std::string> characters, std::size_t selectedIndex,
                               KeyCalloutGeometry geometry, ViewEnvironment environment, QWidget* parent)
    : QWidget(parent),
      characters_(std::move(characters)),
      selectedIndex_(selectedIndex),
      geometry_(std::move(geometry)),
      environment_(environment),
      highlightLeft_(*this, 100, QEasingCurve::OutQuad, 0) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Pointer events pass through the callout to the views beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName("keyCallout");
    const double width = geometry_.totalWidth();
    // Centred on the geometry's centre: the middle of its 38-point row.
    const double left = geometry_.centreX() - width / 2;
    const double top = geometry_.centreY() - KeyCalloutGeometry::height / 2;
    // The margin is added on all sides, so the strip begins at `shadowMargin` inside the widget. A
    // strip at 20.6 that is 76 wide gives a widget at 20 - 8 = 12 that is 76 + 16 = 92 wide.
    setGeometry(static_cast<int>(std::floor(left)) - shadowMargin, static_cast<int>(std::floor(top)) - shadowMargin,
                static_cast<int>(std::ceil(width)) + 2 * shadowMargin,
                static_cast<int>(KeyCalloutGeometry::height) + 2 * shadowMargin);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.3));
    shadow->setBlurRadius(2 * 4);  // Qt's blur radius spans what a radius of 4 spreads on both sides
    shadow->setOffset(0, 2);
    setGraphicsEffect(shadow);
    // Set without motion, so the callout opens with the highlight on its cell rather than sliding
    // in from 0.
    highlightLeft_.moveTo(cellLeft(selectedIndex_), false);
}

void KeyCalloutView::select(std::size_t index) {
    selectedIndex_ = index;
    highlightLeft_.moveTo(cellLeft(index), !environment_.reduceMotion);
    // The selected letter's colour and the highlight's width change at once, without waiting for a
    // step of the easing.
    update();
}

double KeyCalloutView::cellLeft(std::size_t characterIndex) const {
    // With a display order of 2, 0, 1 and widths of 30, 40 and 50 by character, character 0 stands
    // after character 2, at 8 + 50 = 58. An index that is not in the order gives the right end of
    // the last cell.
    double x = shadowMargin;
    for (const std::size_t index : geometry_.displayOrder) {
        if (index == characterIndex) {
            return x;
        }
        x += geometry_.cellWidths[index];
    }
    return x;
}

// Adds up the widths as cellLeft() does, so the frames agree with where the highlight comes to
// rest. `displayOrder` must hold only indexes that exist in `cellWidths` and, for painting, in
// `characters_`.
std::vector<KeyCalloutView::ShownCell> KeyCalloutView::shownCells() const {
    std::vector<ShownCell> cells;
    double x = shadowMargin;
    for (const std::size_t index : geometry_.displayOrder) {
        cells.push_back({QRectF(x, shadowMargin, geometry_.cellWidths[index], KeyCalloutGeometry::height), index});
        x += geometry_.cellWidths[index];
    }
    return cells;
}

void KeyCalloutView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF strip(shadowMargin, shadowMargin, geometry_.totalWidth(), KeyCalloutGeometry::height);
    QPainterPath ground;
    ground.addRoundedRect(strip, cornerRadius, cornerRadius);
    painter.fillPath(ground, environment_.isDark ? QColor::fromRgbF(0.3, 0.3, 0.3) : QColor(Qt::white));
    // Keeps the highlight inside the rounded strip. It has the new cell's width from the start, so
    // on its way from a last cell 40 wide to one 60 wide it would stick out by 20 at first.
    painter.setClipPath(ground);

    // A selection beyond the cells draws no highlight, and the letters are still drawn.
    if (selectedIndex_ < geometry_.cellWidths.size()) {
        QPainterPath highlight;
        highlight.addRoundedRect(QRectF(highlightLeft_.value(), shadowMargin, geometry_.cellWidths[selectedIndex_],
                                        KeyCalloutGeometry::height),
                                 cornerRadius, cornerRadius);
        painter.fillPath(highlight, QColor::fromRgbF(0, 122.0 / 255, 1, 0.9));
    }

    const QFont font = TessalineFont::font(geometry_.fontSize);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    // One baseline, taken from the font and not from the letters, keeps all cells level whatever
    // their letters' heights.
    const double baseline = shadowMargin + KeyCalloutGeometry::height / 2 + (metrics.ascent() - metrics.descent()) / 2;
    for (const ShownCell& cell : shownCells()) {
        const std::string& character = characters_[cell.characterIndex];
        const bool selected = cell.characterIndex == selectedIndex_;
        // White on the highlight or on the dark strip, black on the light one.
        painter.setPen(selected || environment_.isDark ? QColor(Qt::white) : QColor(Qt::black));
        // An alternate that spells several letters shows them as separate parts, slightly apart.
        std::vector<std::string> parts = KeyAlternateGlyphs::spellsSeveralLetters(character)
                                             ? KeyAlternateGlyphs::parts(character)
                                             : std::vector<std::string>{character};
        const double spacing = AlternateTextWidth::letterSpacingRatio * geometry_.fontSize;
        // There is one gap fewer than there are parts: three parts of 10 with a spacing of 1 take
        // 32, so the first starts 16 left of the cell's centre. A single part has no gap.
        double width = spacing * static_cast<double>(parts.size() - 1);
        for (const std::string& part : parts) width += metrics.horizontalAdvance(qText(part));
        double x = cell.frame.center().x() - width / 2;
        for (const std::string& part : parts) {
            painter.drawText(QPointF(x, baseline), qText(part));
            x += metrics.horizontalAdvance(qText(part)) + spacing;
        }
    }
}

}  // namespace velk
