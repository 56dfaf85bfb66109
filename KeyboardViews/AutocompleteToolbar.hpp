// The suggestion strip for a touch-screen host, or, where the host has no full access, the hint that
// suggestions need it.
#pragma once

#include "KeyboardViews/SuggestionStrip.hpp"

#include <QWidget>

namespace velk {

class AutocompleteToolbar : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* fullAccessHint = "Enable Full Access in Settings for word suggestions";
    static constexpr int contentHeight = 34;
    static constexpr int bottomPadding = 4;

    AutocompleteToolbar(const std::vector<AutocompleteSuggestion>& suggestions, bool hasFullAccess,
                        ViewEnvironment environment, SuggestionButton::Action onSelect,
                        SuggestionButton::Action onLongPress, QWidget* parent = nullptr);

    // None without full access.
    [[nodiscard]] SuggestionStrip* strip() const { return strip_; }

private:
    SuggestionStrip* strip_ = nullptr;
};

}  // namespace velk
