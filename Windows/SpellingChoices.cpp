/*
 * Lays out one button per spelling in a tight row and paints a single shared ground behind them.
 * Each button owns its spelling and a copy of the callback, so a click needs nothing from the row.
 * The row takes its size from the buttons' size hints, which use the same font and padding as
 * their painting.
 */
#include "Windows/SpellingChoices.hpp"

#include "KeyboardViews/SuggestionButton.hpp"
#include "KeyboardViews/TessalineFont.hpp"
#include "Windows/WordPopupStyle.hpp"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>

#include <cmath>
#include <utility>

namespace velk {

namespace {

constexpr double titleSize = 16;
constexpr double titleOpacity = 0.7;

// One spelling's button: its title, drawn on the row's ground rather than a ground of its own.
class SpellingChoice : public QAbstractButton {
public:
    SpellingChoice(AutocompleteSuggestion spelling, const SpellingChoices::Choose& choose, QWidget* parent)
        : QAbstractButton(parent), spelling_(std::move(spelling)) {
        setObjectName("spellingChoice");
        // Reads spelling_, which the initializer list has already filled.
        setAccessibleName(title());
        setToolTip(SuggestionButton::clickMouseover);
        // Clicking a spelling must not move the keyboard focus to the button.
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // `choose` is captured by value, because the reference passed in may end before a click.
        // An empty callback is skipped, as calling one would throw.
        connect(this, &QAbstractButton::clicked, this, [this, choose] {
            if (choose) choose(spelling_);
        });
    }

    [[nodiscard]] QSize sizeHint() const override {
        const QFontMetricsF metrics(TessalineFont::font(titleSize));
        const QMargins padding = wordPopupPadding();
        // Rounding up keeps fractional widths from clipping the title: an advance of 41.2 with 8
        // of padding on either side gives 42 + 16 = 58.
        return {static_cast<int>(std::ceil(metrics.horizontalAdvance(title()))) + padding.left() + padding.right(),
                static_cast<int>(std::ceil(metrics.height())) + padding.top() + padding.bottom()};
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setFont(TessalineFont::font(titleSize));
        QColor color = palette().color(QPalette::WindowText);
        color.setAlphaF(static_cast<float>(titleOpacity));
        painter.setPen(color);
        // Removes the same padding that sizeHint() added, so the title gets at least its measured
        // width.
        painter.drawText(QRectF(rect()).marginsRemoved(wordPopupPadding()), Qt::AlignCenter, title());
    }

private:
    [[nodiscard]] QString title() const { return QString::fromStdString(spelling_.title()); }

    AutocompleteSuggestion spelling_;
};

}  // namespace

SpellingChoices::SpellingChoices(std::vector<AutocompleteSuggestion> spellings, const Choose& choose, QWidget* parent)
    : QWidget(parent) {
    setObjectName("spellingChoices");
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Keeps the widget at exactly the row's size hint, so it cannot be stretched beyond its
    // buttons.
    row->setSizeConstraint(QLayout::SetFixedSize);
    for (AutocompleteSuggestion& spelling : spellings) {
        // The row is the parent and deletes the button; buttons_ merely refers to it.
        auto* button = new SpellingChoice(std::move(spelling), choose, this);
        row->addWidget(button, 0, Qt::AlignVCenter);
        buttons_.push_back(button);
    }
}

std::vector<QAbstractButton*> SpellingChoices::buttons() const { return buttons_; }

void SpellingChoices::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // A parent paints before its children, so the titles land on top of this ground.
    wordPopupBackground(painter, rect(), palette());
}

}  // namespace velk
