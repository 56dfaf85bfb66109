/*
 * Paints a rounded panel over a soft shadow and offers the colours and fonts for what stands on
 * it. The widget is larger than the panel by a margin on each side. Painting and press handling
 * take the panel's rectangle from the same helper, so a change to the margin moves both together.
 */
#include "KeyboardViews/WordLookupCardFrame.hpp"

#include "KeyboardViews/PointSizedFont.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace velk {

namespace {

constexpr double shadowRadius = 4;
constexpr double shadowOffsetY = 2;
constexpr double shadowOpacity = 0.3;

}  // namespace

WordLookupCardFrame::WordLookupCardFrame(ViewEnvironment environment, QWidget* parent)
    : QWidget(parent), environment_(environment) {
    // Leaves the margin see-through, so the shadow blends with whatever lies beneath.
    setAttribute(Qt::WA_TranslucentBackground);
}

QColor WordLookupCardFrame::background(bool isDark) { return isDark ? QColor::fromRgbF(0.3, 0.3, 0.3) : Qt::white; }

QColor WordLookupCardFrame::primary(bool isDark) { return isDark ? Qt::white : Qt::black; }

QColor WordLookupCardFrame::secondary(bool isDark) {
    QColor color = isDark ? QColor::fromRgbF(0.92, 0.92, 0.96) : QColor::fromRgbF(0.24, 0.24, 0.26);
    color.setAlphaF(0.6);
    return color;
}

QColor WordLookupCardFrame::tertiaryFill(bool isDark) {
    QColor color = isDark ? QColor::fromRgbF(0.46, 0.46, 0.5) : QColor::fromRgbF(0.46, 0.46, 0.5);
    color.setAlphaF(isDark ? 0.24 : 0.12);
    return color;
}

QColor WordLookupCardFrame::tint(bool isDark) {
    return isDark ? QColor::fromRgbF(0.04, 0.52, 1.0) : QColor::fromRgbF(0.0, 0.48, 1.0);
}

QFont WordLookupCardFrame::calloutFont() { return PointSizedFont::system(16); }

QFont WordLookupCardFrame::footnoteFont() {
    QFont font = PointSizedFont::system(13);
    font.setItalic(true);
    return font;
}

// A 200 by 100 widget has its panel at (12, 12), 176 by 76 in size.
QRectF WordLookupCardFrame::panel() const {
    return QRectF(rect()).adjusted(outerMargin, outerMargin, -outerMargin, -outerMargin);
}

void WordLookupCardFrame::mousePressEvent(QMouseEvent* event) {
    if (panel().contains(event->position())) {
        event->accept();
    } else {
        // Qt passes an ignored press on to the parent widget.
        event->ignore();
    }
}

void WordLookupCardFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF panel = this->panel();
    // A soft shadow from rings of falling opacity below the panel.
    painter.setPen(Qt::NoPen);
    const int rings = 4;
    for (int ring = rings; ring >= 1; --ring) {
        // Spreads run 4, 3, 2, 1 at opacity 0.075 each. The rings overlap, so the shade deepens
        // towards the panel. The lowest edge is 4 + 2 = 6 below the panel, within the margin of
        // 12.
        const double spread = shadowRadius * ring / rings;
        QColor shade = Qt::black;
        shade.setAlphaF(shadowOpacity / rings);
        painter.setBrush(shade);
        painter.drawRoundedRect(panel.translated(0, shadowOffsetY).adjusted(-spread, -spread, spread, spread),
                                cornerRadius + spread, cornerRadius + spread);
    }
    // Painted last, so it covers the middle of the rings.
    painter.setBrush(background(environment_.isDark));
    painter.drawRoundedRect(panel, cornerRadius, cornerRadius);
}

}  // namespace velk
