/*
 * Draws the typed text followed by an arrow on the popup's ground, and runs the given action on a
 * click. sizeHint() and paintEvent() measure with the same font, symbol, spacing and padding; a
 * change to one needs the same change in the other, or the content no longer fits.
 */
#include "Windows/TakeBackButton.hpp"

#include "KeyboardViews/SymbolImage.hpp"
#include "KeyboardViews/TessalineFont.hpp"
#include "Windows/WordPopupStyle.hpp"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace velk {

namespace {

constexpr double textSize = 15;
// The symbol has no font of its own, so it takes the size of the desktop's body text.
constexpr double symbolSize = 13;
constexpr double spacing = 5;
constexpr const char* symbolName = "arrow.uturn.backward";
// The symbol is secondary to the word: the text colour, half as strong.
constexpr double symbolOpacity = 0.5;

// May yield no image; measuring and painting then both leave out the arrow, and the text stands
// alone.
std::optional<SymbolImage> symbol() { return SymbolImage::make(symbolName, symbolSize); }

}  // namespace

TakeBackButton::TakeBackButton(std::string typed, std::function<void()> takeBack, QWidget* parent)
    : QAbstractButton(parent), typed_(std::move(typed)), takeBack_(std::move(takeBack)) {
    setObjectName("takeBackButton");
    setAccessibleName(QString::fromStdString(typed_));
    setToolTip(help);
    // The button takes no focus, so a click leaves the keyboard where it was.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // An empty std::function throws when called, so a button without an action ignores the
        // click.
        if (takeBack_) takeBack_();
    });
}

QSize TakeBackButton::sizeHint() const {
    const QFontMetricsF text(TessalineFont::font(textSize));
    const std::optional<SymbolImage> arrow = symbol();
    // The gap counts only with an arrow: text of 40.3 and an arrow of 12 give 40.3 + 5 + 12 =
    // 57.3, rounded up to 58 before padding.
    const double width =
        text.horizontalAdvance(QString::fromStdString(typed_)) + (arrow ? spacing + arrow->width() : 0);
    // The taller of text and arrow sets the height, since the two stand side by side.
    const double height = std::max(text.height(), arrow ? arrow->height() : 0);
    const QMargins padding = wordPopupPadding();
    return {static_cast<int>(std::ceil(width)) + padding.left() + padding.right(),
            static_cast<int>(std::ceil(height)) + padding.top() + padding.bottom()};
}

void TakeBackButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    wordPopupBackground(painter, rect(), palette());
    // Undoes the padding from sizeHint(), leaving the area for the text and arrow.
    const QRectF content = QRectF(rect()).marginsRemoved(wordPopupPadding());
    const QFont font = TessalineFont::font(textSize);
    const QFontMetricsF text(font);
    const QString typed = QString::fromStdString(typed_);
    const double textWidth = text.horizontalAdvance(typed);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRectF(content.left(), content.top(), textWidth, content.height()), Qt::AlignVCenter, typed);
    if (const std::optional<SymbolImage> arrow = symbol()) {
        QColor tint = palette().color(QPalette::WindowText);
        tint.setAlphaF(static_cast<float>(symbolOpacity));
        // Rendered for the pixel density of the device painted on, so the arrow stays sharp on
        // scaled screens.
        const QImage image = arrow->tinted(tint, painter.device()->devicePixelRatioF());
        // Centres the arrow on the content's height: a centre at 20 and an arrow 12 high put its
        // top at 14.
        const QPointF at(content.left() + textWidth + spacing, content.center().y() - arrow->height() / 2);
        painter.drawImage(at, image);
    }
}

}  // namespace velk
