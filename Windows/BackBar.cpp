#include "Windows/BackBar.hpp"

#include "EditorViews/SymbolButton.hpp"

#include <QHBoxLayout>
#include <QPalette>

#include <string>
#include <utility>

namespace velk {

namespace {

constexpr int spacing = 12;
constexpr double chevronPointSize = 16;
constexpr int chevronHitOutset = 4;

}  // namespace

BackBar::BackBar(std::string_view parent, std::unique_ptr<QWidget> heading, std::function<void()> goBack,
                 QWidget* parentWidget)
    : QWidget(parentWidget) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(spacing, 0, spacing, 0);
    layout->setSpacing(spacing);
    auto* back = new SymbolButton(
        "chevron.backward", chevronPointSize,
        [](const QPalette& palette) { return palette.color(QPalette::ButtonText); }, chevronHitOutset, this);
    back->setObjectName("windowBack");
    const QString label = QObject::tr("Back to %1").arg(QObject::tr(std::string(parent).c_str()));
    back->setToolTip(label);
    back->setAccessibleName(label);
    // The keyboard stays in the page.
    back->setFocusPolicy(Qt::NoFocus);
    QObject::connect(back, &QAbstractButton::clicked, this, std::move(goBack));
    layout->addWidget(back, 0, Qt::AlignVCenter);
    if (heading) {
        // The heading takes the rest of the bar, so that a long one is cut to fit.
        layout->addWidget(heading.release(), 1);
    } else {
        layout->addStretch(1);
    }
}

}  // namespace velk
