/*
 * Paints a key cap from a `KeyButton` value and eases three of its numbers: the press scale, the
 * opacity of the legends and the swipe progress. A new value is stored first, then follow() sends
 * the three animations to their new targets, and their steps repaint the widget. paintEvent() sets
 * up coordinates in which the cap starts at (0, 0), fills it, and hands the legends to one of
 * three painters by key type.
 */
#include "KeyboardViews/KeyButtonView.hpp"

#include "Core/Appearance/AlternateTextWidth.hpp"
#include "Core/Appearance/SpecialKeyIconGeometry.hpp"
#include "KeyboardViews/PointSizedFont.hpp"
#include "KeyboardViews/SymbolImage.hpp"
#include "KeyboardViews/SymbolInkMeasurement.hpp"
#include "KeyboardViews/TessalineFont.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace velk {

namespace {

QColor qColor(const KeyColor& color) { return QColor::fromRgbF(color.red, color.green, color.blue, color.opacity); }

QString qText(const std::string& text) { return QString::fromStdString(text); }

// Special legends stand this far above the cap's bottom.
constexpr double specialLegendBottom = 8;

// Draws a line of text centred at `centre`, shrinking it to fit `roomWidth` down to `smallest` of its size.
void drawCentredLine(QPainter& painter, const QString& text, QFont font, QPointF centre, double roomWidth,
                     double smallest) {
    const double size = font.pointSizeF();
    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    // A `roomWidth` of 0 turns the fitting off. With `smallest` at 0.4, a text 60 wide is halved
    // for a room of 30, but for a room of 12 it stops at 0.4 and is drawn about 24 wide.
    if (roomWidth > 0 && natural > roomWidth) {
        font.setPointSizeF(size * std::max(smallest, roomWidth / natural));
    }
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    // drawText() takes the baseline, not the middle. With an ascent of 12 and a descent of 4 the
    // baseline goes 4 below the centre, so the line reaches 8 above it and 8 below.
    painter.drawText(QPointF(centre.x() - width / 2, centre.y() + (metrics.ascent() - metrics.descent()) / 2), text);
}

// Whether a cap draws the same from either button: the letter typed before reaches the drawing only through
// the ligature it forms with the key (its legends and its tint).
bool drawsSame(const KeyButton& shown, KeyButton next) {
    if (next.precedingCharacter != shown.precedingCharacter) {
        if (next.formedLigature() != shown.formedLigature() || next.characterLegend() != shown.characterLegend() ||
            next.secondaryLegend() != shown.secondaryLegend()) {
            return false;
        }
        // `next` is a copy, so its letter can be evened out here and the comparison below judges
        // the remaining fields. Without this, a typed letter would count as a change on caps it
        // does not affect.
        next.precedingCharacter = shown.precedingCharacter;
    }
    return next == shown;
}

}  // namespace

// The animations take their first values from `button_`, which therefore has to be declared before
// them. A new cap starts at rest in its state, and the follow() below has just the names left to
// set.
KeyButtonView::KeyButtonView(KeyButton button, ViewEnvironment environment, QWidget* parent)
    : QWidget(parent),
      button_(std::move(button)),
      environment_(environment),
      pressScale_(*this, 100, QEasingCurve::InOutQuad, button_.pressScale()),
      legendOpacity_(*this, 150, QEasingCurve::InOutQuad, button_.legendsHidden ? 0 : 1),
      swipeProgress_(*this, 200, QEasingCurve::OutQuad, button_.swipeDownProgress) {
    setAttribute(Qt::WA_TranslucentBackground);
    follow(false);
}

void KeyButtonView::setButton(KeyButton button) {
    // A keyboard redrawn for one changed key leaves the other caps unpainted, and the letter typed before
    // repaints only the caps it forms a ligature with.
    if (button == button_) {
        return;
    }
    // Decided before `button_` is overwritten. The value is stored even when the drawing stays the
    // same, so button() returns the latest one.
    const bool changes = !drawsSame(button_, button);
    button_ = std::move(button);
    follow(true);
    if (changes) {
        update();
    }
}

void KeyButtonView::setEnvironment(ViewEnvironment environment) {
    if (environment == environment_) {
        return;
    }
    // A changed motion setting counts from the next follow(); an easing already running goes on to
    // its end.
    environment_ = environment;
    update();
}

void KeyButtonView::setScale(double scale) {
    if (scale == scale_) {
        return;
    }
    // Changes the drawing and the size hint. The widget's geometry is left to the view that places
    // it.
    scale_ = scale;
    update();
}

void KeyButtonView::setIdentifier(QString identifier) {
    // An empty identifier gives the cap the key's own name back.
    identifierOverride_ = std::move(identifier);
    follow(false);
}

QSize KeyButtonView::sizeHint() const {
    // Rounded up so that no fraction is cut off: a key 1.5 units wide, with units of 33 at scale
    // 1, is 49.5 and asks for 50. A cell height, where there is one, takes the place of the key
    // height.
    return {static_cast<int>(std::ceil(button_.unitKeyWidth * button_.key.width() * scale_)),
            static_cast<int>(std::ceil(button_.cellHeight.value_or(button_.keyHeight) * scale_))};
}

void KeyButtonView::follow(bool animated) {
    const QString identifier =
        identifierOverride_.isEmpty() ? qText(button_.automationIdentifier()) : identifierOverride_;
    setObjectName(identifier);
    setAccessibleName(identifier);
    const bool moves = animated && !environment_.reduceMotion;
    // moveTo() ignores a target it already has, so a call for a new name alone disturbs no easing.
    pressScale_.moveTo(button_.pressScale(), moves);
    legendOpacity_.moveTo(button_.legendsHidden ? 0 : 1, moves);
    swipeProgress_.moveTo(button_.swipeDownProgress, moves);
}

void KeyButtonView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Rect frame = button_.capFrame();
    if (frame.width <= 0 || frame.height <= 0) {
        return;
    }
    const QRectF cap(0, 0, frame.width, frame.height);
    // These apply to the cap from the last to the first: its centre is moved to the origin, it is
    // scaled by the press, moved to its place in the cell, then scaled with the keyboard. The
    // press thus shrinks it around its middle: a cap 40 wide at 0.9 loses 2 on both sides instead
    // of 4 on the right.
    painter.scale(scale_, scale_);
    painter.translate(frame.x + frame.width / 2, frame.y + frame.height / 2);
    painter.scale(pressScale_.value(), pressScale_.value());
    painter.translate(-frame.width / 2, -frame.height / 2);

    const double radius = button_.cornerRadius();
    QPainterPath shape;
    shape.addRoundedRect(cap, radius, radius);
    // The shadow is the cap's shape one point lower, painted first so that the cap lies over it.
    painter.fillPath(shape.translated(0, 1), QColor::fromRgbF(0, 0, 0, environment_.isDark ? 0.3 : 0.1));
    painter.setOpacity(environment_.reduceTransparency ? 1 : 0.9);
    painter.fillPath(shape, qColor(button_.keyFill(environment_.isDark)));

    // setOpacity() replaces the value before it, so the cap's 0.9 does not carry over to the
    // legends.
    painter.setOpacity(legendOpacity_.value());
    switch (button_.key.keyType()) {
        case KeyType::character:
            paintCharacterLegends(painter, cap);
            break;
        case KeyType::special:
            paintSpecialLegend(painter, cap);
            break;
        case KeyType::space:
            paintSpaceBar(painter, cap);
            break;
    }
}

void KeyButtonView::paintCharacterLegends(QPainter& painter, const QRectF& cap) const {
    // The swipe's eased progress stands in for the value's, so the legends glide between drawings.
    KeyButton drawn = button_;
    // Set on a copy, so `button_` keeps the real progress while the sizes, offsets and opacities
    // below are worked out for the eased one.
    drawn.swipeDownProgress = swipeProgress_.value();
    const double opacity = painter.opacity();
    const QPointF centre = cap.center();

    const QColor ink = qColor(KeyColor::ink(environment_.isDark));
    painter.setPen(ink);
    // The fading of the legends multiplies with the legend's own opacity: 0.5 and 0.4 draw at 0.2.
    // `opacity` was read before this line because the second legend needs the same base.
    painter.setOpacity(opacity * drawn.characterLegendOpacity());
    const QFont legendFont = TessalineFont::font(drawn.legendSize());
    // With Option held the legend sits in the middle and shrinks, down to 0.4, to keep 4 points
    // free on both sides. Otherwise it keeps its size and moves by the swipe's offset.
    if (drawn.isOptionHeld) {
        drawCentredLine(painter, qText(drawn.characterLegend()), legendFont, centre, cap.width() - 8, 0.4);
    } else {
        drawCentredLine(painter, qText(drawn.characterLegend()), legendFont,
                        centre + QPointF(0, drawn.primaryVerticalOffset()), 0, 1);
    }

    if (const auto secondary = drawn.secondaryLegend()) {
        painter.setOpacity(opacity * drawn.secondaryOpacity());
        drawCentredLine(painter, qText(*secondary), TessalineFont::font(drawn.secondaryCurrentSize()),
                        centre + QPointF(0, drawn.secondaryCurrentOffset()), 0, 1);
    }
    painter.setOpacity(opacity);
}

void KeyButtonView::paintSpecialLegend(QPainter& painter, const QRectF& cap) const {
    const double legendSize = button_.legendSize();
    if (const auto symbolName = button_.currentSFSymbol()) {
        const SpecialKeyIconGeometry geometry(SymbolInkMeasurement::inkMetrics(*symbolName), legendSize,
                                              0.2417 * legendSize + specialLegendBottom, cap.width(), cap.height());
        const auto symbol = SymbolImage::make(*symbolName, geometry.iconPointSize);
        // Without an image or a width to draw, the cap stays blank; the label and text below are
        // not tried instead.
        if (!symbol || geometry.iconWidth <= 0) {
            return;
        }
        const QImage image = symbol->tinted(qColor(button_.specialGlyphColor(environment_.isDark)),
                                            painter.device()->devicePixelRatioF());
        const double room = cap.width() - 2 * geometry.horizontalInset;
        const double x = geometry.horizontalInset + (room - geometry.iconWidth) / 2;
        // The height follows the symbol's proportions: one 20 wide and 10 high, drawn 30 wide, is
        // 15 high. The tiny minimum keeps a width of zero from being divided by.
        const double height = symbol->height() * geometry.iconWidth / std::max(symbol->width(), 1e-9);
        painter.drawImage(QRectF(x, cap.height() - geometry.bottomPadding - height, geometry.iconWidth, height), image);
        return;
    }
    painter.setPen(qColor(KeyColor::ink(environment_.isDark)));
    // The order of the checks is the order of precedence: a symbol, then a toggle label, then the
    // key's plain text.
    if (const auto label = button_.toggleKeyLabel()) {
        const double size = 0.6 * legendSize;
        // The inset depends on how wide the label is at the size it is drawn in, so the size has
        // to be settled first.
        const double inset = button_.toggleLabelInset(AlternateTextWidth::width(*label, size));
        painter.setFont(TessalineFont::font(size));
        painter.drawText(QRectF(inset, 0, cap.width() - 2 * inset, cap.height() - specialLegendBottom),
                         Qt::AlignHCenter | Qt::AlignBottom, qText(*label));
        return;
    }
    painter.setFont(PointSizedFont::system(legendSize));
    painter.drawText(
        QRectF(specialLegendBottom, 0, cap.width() - 2 * specialLegendBottom, cap.height() - specialLegendBottom),
        Qt::AlignHCenter | Qt::AlignBottom, qText(button_.primaryText()));
}

void KeyButtonView::paintSpaceBar(QPainter& painter, const QRectF& cap) const {
    const QColor ink = qColor(KeyColor::ink(environment_.isDark));
    // While the keyboard's name is shown it has the bar to itself, and the language indicator is
    // not drawn.
    if (button_.showKeyboardNameSplash) {
        painter.setPen(ink);
        painter.setFont(PointSizedFont::system(button_.splashSize(), QFont::Medium));
        painter.drawText(cap, Qt::AlignCenter, qText(button_.keyboardName));
        return;
    }
    painter.setPen(qColor(KeyColor::ink(environment_.isDark, 0.6)));
    painter.setFont(PointSizedFont::system(10));
    // Moving in the right and bottom edges keeps the indicator 8 points from the cap's side and 6
    // from its bottom.
    painter.drawText(cap.adjusted(0, 0, -8, -6), Qt::AlignRight | Qt::AlignBottom, qText(button_.languageIndicator));
}

}  // namespace velk
