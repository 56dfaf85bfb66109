/*
 * Lays suggestions out as a row of equal slots with dividers between them. The constructor
 * installs the layout and fills it with empty slots; each later show() discards the whole row and
 * builds a new one, handing both callbacks to every button. No list of suggestions is kept here,
 * so buttons() reads them back from the child widgets.
 */
#include "KeyboardViews/SuggestionStrip.hpp"

#include <QHBoxLayout>

#include <utility>

namespace velk {

SuggestionStrip::SuggestionStrip(ViewEnvironment environment, SuggestionButton::Action onSelect,
                                 SuggestionButton::Action onLongPress, QWidget* parent)
    : QWidget(parent), environment_(environment), onSelect_(std::move(onSelect)), onLongPress_(std::move(onLongPress)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    show({});
}

QColor SuggestionStrip::dividerColor(bool isDark) {
    const double level = isDark ? 0.3 : 0.7;
    return QColor::fromRgbF(level, level, level, 1);
}

void SuggestionStrip::show(const std::vector<AutocompleteSuggestion>& suggestions) {
    auto* strip = static_cast<QHBoxLayout*>(layout());
    // Deleting a layout item leaves its widget alive, so both are deleted.
    while (QLayoutItem* item = strip->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int slot = 0; slot < slotCount; ++slot) {
        QWidget* content = nullptr;
        if (static_cast<std::size_t>(slot) < suggestions.size()) {
            content = new SuggestionButton(suggestions[static_cast<std::size_t>(slot)], environment_, onSelect_,
                                           onLongPress_, this);
        } else {
            content = new QWidget(this);
            content->setObjectName("emptySuggestionSlot");
        }
        // Ignoring the width hint lets the equal stretch alone set slot widths, so a long title
        // cannot widen its slot.
        content->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        strip->addWidget(content, 1);
        if (slot + 1 < slotCount) {
            auto* divider = new QWidget(this);
            divider->setObjectName("suggestionDivider");
            divider->setFixedWidth(1);
            divider->setAutoFillBackground(true);
            QPalette palette = divider->palette();
            palette.setColor(QPalette::Window, dividerColor(environment_.isDark));
            divider->setPalette(palette);
            strip->addWidget(divider);
        }
    }
}

// The pointers are valid only until the next show(), which deletes these buttons.
std::vector<SuggestionButton*> SuggestionStrip::buttons() const {
    const auto found = findChildren<SuggestionButton*>(QString(), Qt::FindDirectChildrenOnly);
    return {found.begin(), found.end()};
}

}  // namespace velk
