// The floating popup at the client's caret as the word suggestions see it: the program shows it as a Qt
// tool window, tests give a fake. Rectangles are in screen coordinates as the client reports them.
#pragma once

#include "Core/Appearance/Rect.hpp"
#include "Core/Suggestions/AutocompleteSuggestion.hpp"

#include <functional>
#include <string>
#include <vector>

namespace velk {

// Main thread only.
class CaretPopup {
public:
    CaretPopup() = default;
    CaretPopup(const CaretPopup&) = delete;
    CaretPopup& operator=(const CaretPopup&) = delete;
    virtual ~CaretPopup() = default;

    // Offers to take back an automatic correction: a button showing the word as typed, its leading edge at
    // the anchor's. False, with nothing shown, when the anchor is off every screen.
    virtual bool showTakeBack(const std::string& typed, const Rect& anchor, std::function<void()> takeBack) = 0;
    // Offers other spellings, its trailing edge near the anchor's. False, with nothing shown, as above.
    virtual bool showSpellingChoices(const std::vector<AutocompleteSuggestion>& suggestions, const Rect& anchor,
                                     std::function<void(const AutocompleteSuggestion&)> choose) = 0;
    // Hides what is shown and stops watching the mouse; a popup not shown is left alone.
    virtual void close() = 0;
};

}  // namespace velk
