/*
 * Builds a single row above a bottom padding: the suggestion strip with full access, a one-line
 * hint without it. The choice is made once, in the constructor, so `strip_` stays null for as long
 * as a toolbar shows the hint.
 */
#include "KeyboardViews/AutocompleteToolbar.hpp"

#include "KeyboardViews/PointSizedFont.hpp"

#include <QFontMetricsF>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace velk {

AutocompleteToolbar::AutocompleteToolbar(const std::vector<AutocompleteSuggestion>& suggestions, bool hasFullAccess,
                                         ViewEnvironment environment, SuggestionButton::Action onSelect,
                                         SuggestionButton::Action onLongPress, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, bottomPadding);
    QWidget* content = nullptr;
    if (hasFullAccess) {
        strip_ = new SuggestionStrip(environment, std::move(onSelect), std::move(onLongPress), this);
        strip_->show(suggestions);
        content = strip_;
    } else {
        auto* hint = new QLabel(fullAccessHint, this);
        hint->setObjectName("fullAccessHint");
        hint->setAlignment(Qt::AlignCenter);
        hint->setContentsMargins(8, 0, 8, 0);
        QFont font = PointSizedFont::system(16);
        // Shrinks to at most 0.8 of its size to stay on its one line.
        const double natural = QFontMetricsF(font).horizontalAdvance(fullAccessHint);
        // The 16 taken off is the label's two side margins of 8. In a parent 316 wide a text of
        // 400 has room for 300; the ratio 0.75 is raised to 0.8 and the font becomes 12.8. Without
        // a parent the size stays 16.
        if (parent != nullptr && natural > parent->width() - 16 && parent->width() > 16) {
            font = PointSizedFont::system(16 * std::max(0.8, (parent->width() - 16) / natural));
        }
        hint->setFont(font);
        QPalette palette = hint->palette();
        palette.setColor(QPalette::WindowText,
                         environment.isDark ? QColor::fromRgbF(1, 1, 1, 0.6) : QColor::fromRgbF(0, 0, 0, 0.6));
        hint->setPalette(palette);
        content = hint;
    }
    // Either content has the same height, so the toolbar needs 34 + 4 = 38 in both cases.
    content->setFixedHeight(contentHeight);
    layout->addWidget(content);
}

}  // namespace velk
