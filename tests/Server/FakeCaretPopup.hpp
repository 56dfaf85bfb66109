// A caret popup that remembers what it was asked to show and how often it closed what it showed; it can
// refuse the take-back button, as for an anchor off every screen.
#pragma once

#include "Server/CaretPopup.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk::testing {

class FakeCaretPopup final : public CaretPopup {
public:
    struct Shown {
        std::string typed;  // the take-back button's text; empty for spelling choices
        std::vector<AutocompleteSuggestion> spellings;
        Rect anchor;
    };

    bool showTakeBack(const std::string& typed, const Rect& anchor, std::function<void()> takeBack) override {
        ++attempts;
        if (refuses) {
            return false;
        }
        shown = Shown{typed, {}, anchor};
        this->takeBack = std::move(takeBack);
        return true;
    }
    bool showSpellingChoices(const std::vector<AutocompleteSuggestion>& suggestions, const Rect& anchor,
                             std::function<void(const AutocompleteSuggestion&)> choose) override {
        ++attempts;
        shown = Shown{{}, suggestions, anchor};
        this->choose = std::move(choose);
        return true;
    }
    void close() override {
        if (shown) {
            ++closes;
        }
        shown.reset();
    }

    // Forgets what it showed and was asked, for the next case.
    void clear() {
        refuses = false;
        attempts = 0;
        closes = 0;
        shown.reset();
        takeBack = nullptr;
        choose = nullptr;
    }

    bool refuses = false;
    // Calls to show either offer, refused or not.
    int attempts = 0;
    int closes = 0;
    std::optional<Shown> shown;
    std::function<void()> takeBack;
    std::function<void(const AutocompleteSuggestion&)> choose;
};

}  // namespace velk::testing
