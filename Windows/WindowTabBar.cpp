#include "Windows/WindowTabBar.hpp"

#include "KeyboardViews/SymbolImage.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QPixmap>

#include <string>
#include <utility>

namespace velk {

namespace {

constexpr double symbolPointSize = 22;
constexpr int barMargin = 6;

std::string_view symbolOf(WindowPages::Tab tab) {
    switch (tab) {
        case WindowPages::Tab::settings:
            return "gearshape";
        case WindowPages::Tab::layouts:
            return "keyboard";
        case WindowPages::Tab::about:
            return "info.circle";
    }
    return {};
}

}  // namespace

WindowTabBar::WindowTabBar(std::function<void(Tab)> select, QWidget* parent) : QWidget(parent) {
    setObjectName("VelkKeysWindow");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(barMargin, barMargin, barMargin, barMargin);
    layout->addStretch(1);
    for (const Tab tab : WindowPages::allTabs) {
        const QString rawValue = QString::fromUtf8(WindowPages::rawValue(tab));
        auto* button = new QToolButton(this);
        button->setObjectName(rawValue);
        button->setText(tr(rawValue.toUtf8().constData()));
        button->setAccessibleName(rawValue);
        button->setAccessibleDescription(rawValue);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(static_cast<int>(symbolPointSize), static_cast<int>(symbolPointSize)));
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QToolButton::clicked, this, [select, tab] { select(tab); });
        layout->addWidget(button);
        buttons_.emplace(tab, button);
    }
    layout->addStretch(1);
    drawIcons();
}

void WindowTabBar::select(std::optional<Tab> tab) {
    for (const auto& [each, button] : buttons_) {
        button->setChecked(tab == each);
    }
}

std::optional<WindowTabBar::Tab> WindowTabBar::selected() const {
    for (const auto& [tab, button] : buttons_) {
        if (button->isChecked()) {
            return tab;
        }
    }
    return std::nullopt;
}

void WindowTabBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        drawIcons();
    }
}

void WindowTabBar::drawIcons() {
    for (const auto& [tab, button] : buttons_) {
        const std::optional<SymbolImage> symbol = SymbolImage::make(symbolOf(tab), symbolPointSize);
        if (!symbol) {
            continue;
        }
        const QColor ink = palette().color(QPalette::ButtonText);
        button->setIcon(QPixmap::fromImage(symbol->tinted(ink, devicePixelRatioF())));
    }
}

}  // namespace velk
