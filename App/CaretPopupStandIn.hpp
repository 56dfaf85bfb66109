// Stands for the popup at the caret until its window exists: it logs each offer and shows nothing, which
// the word suggestions take as an offer not shown.
#pragma once

#include "Core/Services/DefaultLogger.hpp"
#include "Server/CaretPopup.hpp"

namespace velk {

// Main thread only.
class CaretPopupStandIn final : public CaretPopup {
public:
    bool showTakeBack(const std::string& typed, const Rect& anchor, std::function<void()> takeBack) override;
    bool showSpellingChoices(const std::vector<AutocompleteSuggestion>& suggestions, const Rect& anchor,
                             std::function<void(const AutocompleteSuggestion&)> choose) override;
    void close() override {}

private:
    DefaultLogger log_{"WordPopup"};
};

}  // namespace velk
