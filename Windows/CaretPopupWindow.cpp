/*
 * Wraps each offer in a new widget and hands it to the single word popup, with the client's
 * fractional rectangle widened to whole points; the popup's answer goes back to the caller.
 */
#include "Windows/CaretPopupWindow.hpp"

#include "Windows/SpellingChoices.hpp"
#include "Windows/TakeBackButton.hpp"

#include <cmath>
#include <memory>
#include <utility>

namespace velk {

CaretPopupWindow::CaretPopupWindow(const PanelPresenter& presenter, MouseWatch watchMouse)
    : popup_(presenter, std::move(watchMouse)) {}

bool CaretPopupWindow::showTakeBack(const std::string& typed, const Rect& anchor, std::function<void()> takeBack) {
    return popup_.show(std::make_unique<TakeBackButton>(typed, std::move(takeBack)), covering(anchor),
                       WordPopup::Alignment::leading);
}

bool CaretPopupWindow::showSpellingChoices(const std::vector<AutocompleteSuggestion>& suggestions, const Rect& anchor,
                                           std::function<void(const AutocompleteSuggestion&)> choose) {
    return popup_.show(std::make_unique<SpellingChoices>(suggestions, choose), covering(anchor),
                       WordPopup::Alignment::trailing);
}

void CaretPopupWindow::close() { popup_.close(); }

QRect CaretPopupWindow::covering(const Rect& rect) {
    // Floor, not a plain cast, which would round -0.5 to 0 and leave part of the rectangle
    // uncovered.
    const int x = static_cast<int>(std::floor(rect.minX()));
    const int y = static_cast<int>(std::floor(rect.minY()));
    // An anchor from 10.4 to 15.6 starts at 10 and is 16 - 10 = 6 wide. Without the test, a caret
    // at 10.4 would become 11 - 10 = 1 wide.
    const int width = rect.width > 0 ? static_cast<int>(std::ceil(rect.maxX())) - x : 0;
    const int height = rect.height > 0 ? static_cast<int>(std::ceil(rect.maxY())) - y : 0;
    return {x, y, width, height};
}

}  // namespace velk
