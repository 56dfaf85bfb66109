// The popup at the caret as the word suggestions drive it: the take-back button or the spelling choices
// in the one word popup window, by the rectangle the client reports.
#pragma once

#include "Server/CaretPopup.hpp"
#include "Windows/WordPopup.hpp"

#include <QRect>

namespace velk {

// Main thread only.
class CaretPopupWindow final : public CaretPopup {
public:
    // The presenter must outlive the window.
    CaretPopupWindow(const PanelPresenter& presenter, MouseWatch watchMouse);

    // The take-back button's leading edge at the anchor's.
    bool showTakeBack(const std::string& typed, const Rect& anchor, std::function<void()> takeBack) override;
    // The choices' trailing edge near the anchor's.
    bool showSpellingChoices(const std::vector<AutocompleteSuggestion>& suggestions, const Rect& anchor,
                             std::function<void(const AutocompleteSuggestion&)> choose) override;
    void close() override;

    [[nodiscard]] WordPopup& wordPopup() { return popup_; }

    // The whole points that cover the rectangle. One of no width (a caret) keeps no width, one of no height
    // no height, which the popup refuses.
    [[nodiscard]] static QRect covering(const Rect& rect);

private:
    WordPopup popup_;
};

}  // namespace velk
