// The current word suggestions as a strip of three equal slots, divided by thin rules; slots without a
// suggestion stay empty, and suggestions beyond the third are not shown.
#pragma once

#include "Core/Suggestions/AutocompleteSuggestion.hpp"
#include "KeyboardViews/SuggestionButton.hpp"
#include "KeyboardViews/ViewEnvironment.hpp"

#include <QWidget>

#include <vector>

namespace velk {

class SuggestionStrip : public QWidget {
    Q_OBJECT

public:
    static constexpr int slotCount = 3;

    SuggestionStrip(ViewEnvironment environment, SuggestionButton::Action onSelect,
                    SuggestionButton::Action onLongPress, QWidget* parent = nullptr);

    // Rebuilds the slots for the suggestions, in display order.
    void show(const std::vector<AutocompleteSuggestion>& suggestions);
    [[nodiscard]] std::vector<SuggestionButton*> buttons() const;

    [[nodiscard]] static QColor dividerColor(bool isDark);

private:
    ViewEnvironment environment_;
    SuggestionButton::Action onSelect_;
    SuggestionButton::Action onLongPress_;
};

}  // namespace velk
