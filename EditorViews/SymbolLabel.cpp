/*
 * Lays out a rich-text title in one text document and paints it to the right of an optional
 * symbol. Measuring and painting share that document, so each of them lays it out afresh before
 * reading or drawing it. Setters that can change the size also announce new geometry, while a new
 * ink only repaints. The symbol is rebuilt when its name or the font's size changes.
 */
#include "EditorViews/SymbolLabel.hpp"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>
#include <utility>

namespace velk {

SymbolLabel::SymbolLabel(QString title, Ink ink, QWidget* parent)
    : QWidget(parent), title_(std::move(title)), ink_(std::move(ink)) {
    // Without this, the document's own margin would shift the words and add to the measured sizes.
    document_.setDocumentMargin(0);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleDescription(plainText());
}

void SymbolLabel::setTitle(QString title) {
    if (title == title_) return;
    title_ = std::move(title);
    setAccessibleDescription(plainText());
    updateGeometry();
    update();
}

void SymbolLabel::setInk(Ink ink) {
    ink_ = std::move(ink);
    update();
}

void SymbolLabel::setSymbol(std::optional<std::string> name, Ink ink) {
    symbolInk_ = std::move(ink);
    // The font's size in the views' points, a point being one logical pixel.
    const double points = font().pointSizeF() * logicalDpiY() / 72.0;
    // The ink is already stored, so the same name and size need only a repaint. A 12 point font at
    // 96 dpi gives 16 here.
    if (name == symbolName_ && points == symbolPoints_) {
        update();
        return;
    }
    symbol_.reset();
    if (name) {
        symbol_.emplace(*name, points);
    }
    symbolName_ = std::move(name);
    symbolPoints_ = points;
    updateGeometry();
    update();
}

void SymbolLabel::setWraps(bool wraps) {
    wraps_ = wraps;
    updateGeometry();
    update();
}

// Uses a document of its own, so the layout held in document_ stays untouched.
QString SymbolLabel::plainText() const {
    QTextDocument words;
    words.setHtml(title_);
    return words.toPlainText();
}

double SymbolLabel::symbolRoom() const { return symbol_ ? symbol_->size().width() + symbolSpacing : 0; }

void SymbolLabel::layOut(std::optional<double> width) const {
    document_.setDefaultFont(font());
    QTextOption option = document_.defaultTextOption();
    option.setWrapMode(width ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    document_.setDefaultTextOption(option);
    document_.setHtml(title_);
    // A negative width means no limit to the document, so a label narrower than its symbol is
    // clamped: 10 wide with 21 of symbol room gives 0, not -11.
    document_.setTextWidth(width ? std::max(0.0, *width) : -1);
}

double SymbolLabel::firstBaseline() const {
    layOut(wraps_ ? std::optional<double>(width() - symbolRoom()) : std::nullopt);
    const QTextLayout* layout = document_.firstBlock().layout();
    // With no line laid out, the font's ascent stands in for the baseline.
    if (layout == nullptr || layout->lineCount() == 0) return QFontMetricsF(font()).ascent();
    const QTextLine line = layout->lineAt(0);
    return layout->position().y() + line.y() + line.ascent();
}

// Gives the one-line size even when wrapping is on. A symbol 16 wide and words 80.3 wide make 16 +
// 5 + 80.3 = 101.3, rounded up to 102.
QSize SymbolLabel::sizeHint() const {
    layOut(std::nullopt);
    const QSizeF text = document_.size();
    const double height = std::max(text.height(), symbol_ ? symbol_->size().height() : 0.0);
    return {static_cast<int>(std::ceil(symbolRoom() + document_.idealWidth())), static_cast<int>(std::ceil(height))};
}

int SymbolLabel::heightForWidth(int width) const {
    if (!wraps_) return sizeHint().height();
    layOut(width - symbolRoom());
    const double height = std::max(document_.size().height(), symbol_ ? symbol_->size().height() : 0.0);
    return static_cast<int>(std::ceil(height));
}

void SymbolLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The symbol follows the size of the words.
        setSymbol(symbolName_, symbolInk_);
    }
}

void SymbolLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double room = symbolRoom();
    layOut(wraps_ ? std::optional<double>(width() - room) : std::nullopt);
    if (symbol_) {
        // Centred on the middle of the first line's small letters, as a label's icon stands.
        const QFontMetricsF metrics(font());
        // This lays the document out again at the same width as above, so it is still right for
        // the drawing below. A baseline at 12 and an x-height of 6 put the middle at 9, and a
        // symbol 16 high then spans 1 to 17.
        const double middle = firstBaseline() - metrics.xHeight() / 2;
        const QSizeF size = symbol_->size();
        symbol_->paint(painter, QRectF(0, middle - size.height() / 2, size.width(), size.height()),
                       symbolInk_ ? symbolInk_(palette()) : ink_(palette()));
    }
    // Moves the origin past the symbol, so the clip and the document both start at x = 0; the clip
    // cuts an unwrapped title at the label's right edge.
    painter.translate(room, 0);
    const QRectF clip(0, 0, width() - room, height());
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, ink_(palette()));
    context.clip = clip;
    document_.documentLayout()->draw(&painter, context);
}

}  // namespace velk
