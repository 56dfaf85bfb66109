/*
 * Builds the page once, in the constructor, as a fixed-width column of title, symbol rows and
 * button. Later only the button's colours change: its style sheet holds literal colour values, so
 * a palette change makes applyColours write the sheet anew. A click on the button runs the given
 * openLayouts.
 */
#include "Windows/WelcomeView.hpp"

#include "EditorViews/EditorColor.hpp"
#include "EditorViews/SymbolRow.hpp"
#include "KeyboardViews/PointSizedFont.hpp"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace velk {

namespace {

constexpr int padding = 28;
constexpr int spacing = 24;
constexpr int rowSpacing = 16;
constexpr double largeTitleSize = 26;
// A large control's text.
constexpr double buttonTextSize = 15;

}  // namespace

WelcomeView::WelcomeView(std::function<void()> openLayouts, QWidget* parent)
    : QWidget(parent), chooseLayout_(new QPushButton(tr("Choose Layout"))) {
    setObjectName("welcome");
    setFixedWidth(width);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(padding, padding, padding, padding);
    stack->setSpacing(spacing);

    auto* title = new QLabel(tr("Welcome to Velk Keys"));
    title->setFont(PointSizedFont::system(largeTitleSize, QFont::Bold));
    title->setAlignment(Qt::AlignHCenter);
    // The width is fixed, so a longer translation has to wrap.
    title->setWordWrap(true);
    stack->addWidget(title);

    auto* rows = new QVBoxLayout;
    rows->setSpacing(rowSpacing);
    struct Point {
        const char* symbol;
        QString title;
        QString detail;
    };
    const Point points[] = {
        {"keyboard", tr("Type Shavian"), tr("Pick one of the five layouts, or design your own.")},
        {"eye", tr("See the keys"), tr("Choose Show Keyboard Viewer in the input menu.")},
        {"text.badge.checkmark", tr("Fix typos as you go"), tr("Turn on Auto-Correction in Settings.")},
        {"capslock", tr("Type Latin too"), tr("Caps Lock switches to Latin and back.")},
    };
    for (const Point& point : points) {
        rows->addWidget(new SymbolRow(point.symbol, point.title, point.detail));
    }
    // The rows get this view as their parent here, when their layout joins the one installed on
    // it.
    stack->addLayout(rows);

    chooseLayout_->setObjectName("chooseLayout");
    chooseLayout_->setAccessibleName("chooseLayout");
    chooseLayout_->setFont(PointSizedFont::system(buttonTextSize));
    chooseLayout_->setDefault(true);
    // With this view as the context, the connection ends when the view does. openLayouts must hold
    // a function, as calling an empty one throws.
    connect(chooseLayout_, &QPushButton::clicked, this, [openLayouts = std::move(openLayouts)] { openLayouts(); });
    // The button was made without a parent and becomes the view's child here; the alignment keeps
    // it at its own width instead of stretching it across the column.
    stack->addWidget(chooseLayout_, 0, Qt::AlignHCenter);
    applyColours();
}

void WelcomeView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyColours();
    }
}

// The prominent button is filled with the accent colour.
void WelcomeView::applyColours() {
    // name() gives the #rrggbb form that style sheets read. darker(120) divides the colour's
    // brightness by 1.2, so a value of 240 becomes 200 while the button is pressed.
    chooseLayout_->setStyleSheet(
        QString("QPushButton { background: %1; color: white; border: none; border-radius: 7px;"
                " padding: 7px 20px; } QPushButton:pressed { background: %2; }")
            .arg(EditorColor::accent(palette()).name(), EditorColor::accent(palette()).darker(120).name()));
}

}  // namespace velk
