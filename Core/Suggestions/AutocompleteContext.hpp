// The suggestions last computed, with the text before the caret they were computed for, for the views
// that show them. Main thread only.
#pragma once

#include "Core/Suggestions/AutocompleteSuggestion.hpp"
#include "Platform/Foundation/Observable.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk {

class AutocompleteContext : public ObservableObject {
public:
    AutocompleteContext() = default;

    [[nodiscard]] const std::vector<AutocompleteSuggestion>& suggestions() const { return suggestions_.get(); }
    // Calls the handler with every new list after it is stored.
    [[nodiscard]] Subscription subscribeToSuggestions(
        Signal<std::vector<AutocompleteSuggestion>>::Handler handler) const {
        return suggestions_.subscribe(std::move(handler));
    }
    [[nodiscard]] const std::optional<std::string>& computedForContextBeforeInput() const { return computedFor_; }

    // Whether the suggestions were computed for exactly this text (both absent counts as the same).
    [[nodiscard]] bool describes(const std::optional<std::string>& contextBeforeInput) const;
    void publish(std::vector<AutocompleteSuggestion> suggestions, std::optional<std::string> computedFor);

    [[nodiscard]] bool isEnabled() const { return isEnabled_.get(); }
    void setIsEnabled(bool enabled) { isEnabled_.set(enabled); }
    [[nodiscard]] Subscription subscribeToIsEnabled(Signal<bool>::Handler handler) const {
        return isEnabled_.subscribe(std::move(handler));
    }

    // Empties the suggestions and forgets their text; isEnabled stays as it is.
    void reset();

private:
    Published<std::vector<AutocompleteSuggestion>> suggestions_{*this};
    std::optional<std::string> computedFor_;
    Published<bool> isEnabled_{*this, true};
};

}  // namespace velk
