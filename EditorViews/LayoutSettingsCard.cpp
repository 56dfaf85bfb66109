#include "EditorViews/LayoutSettingsCard.hpp"

#include "EditorViews/EditorColor.hpp"
#include "EditorViews/LayoutSettingsView.hpp"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace velk {
namespace {

constexpr double cornerRadius = 12;
constexpr int horizontalPadding = 8;
constexpr int ownTopPadding = 6;
constexpr int contentInset = 12;

// The panel: the window's background in a rounded rectangle with a faint border.
class CardPanel final : public QWidget {
public:
    explicit CardPanel(QWidget& parent) : QWidget(&parent) {
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setColor(QColor(0, 0, 0, static_cast<int>(std::lround(0.25 * 255))));
        shadow->setBlurRadius(cornerRadius);
        shadow->setOffset(0, 4);
        setGraphicsEffect(shadow);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
        painter.fillPath(shape, EditorColor::editorBackground(palette()));
        painter.strokePath(shape, QPen(EditorColor::secondary(palette(), 0.3), 1));
    }
    // Presses on the card stay with it.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace

LayoutSettingsCard::LayoutSettingsCard(SessionBinding session, double top, std::function<void()> close, QWidget* parent)
    : QWidget(parent), top_(top), close_(std::move(close)) {
    setObjectName("layoutEditorSettingsCard");
    card_ = new CardPanel(*this);
    auto* layout = new QVBoxLayout(card_);
    layout->setContentsMargins(contentInset, contentInset, contentInset, contentInset);
    auto* scroller = new QScrollArea(card_);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    // The form's own scrolling background is hidden: the card's shows through.
    scroller->setAutoFillBackground(false);
    scroller->viewport()->setAutoFillBackground(false);
    settings_ = new LayoutSettingsView(std::move(session));
    settings_->setAutoFillBackground(false);
    scroller->setWidget(settings_);
    layout->addWidget(scroller);
    card_->resize(cardWidth, cardHeight);
}

QRect LayoutSettingsCard::cardFrame() const {
    const int y = static_cast<int>(std::lround(top_)) + ownTopPadding;
    return {width() - horizontalPadding - cardWidth, y, cardWidth, cardHeight};
}

void LayoutSettingsCard::resizeEvent(QResizeEvent* /*event*/) { card_->setGeometry(cardFrame()); }

// The clear layer takes every click over the area, so nothing beneath reacts to it.
void LayoutSettingsCard::mousePressEvent(QMouseEvent* event) { event->accept(); }

void LayoutSettingsCard::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && close_) {
        close_();
    }
}

}  // namespace velk
