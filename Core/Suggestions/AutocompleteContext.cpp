/*
 * Replaces the published list and the text it belongs to, on publishing and on resetting.
 */
#include "Core/Suggestions/AutocompleteContext.hpp"

#include <utility>

namespace velk {

bool AutocompleteContext::describes(const std::optional<std::string>& contextBeforeInput) const {
    return computedFor_ == contextBeforeInput;
}

void AutocompleteContext::publish(std::vector<AutocompleteSuggestion> suggestions,
                                  std::optional<std::string> computedFor) {
    // The list is set first, so a handler run during set() still reads the previous computedFor_.
    suggestions_.set(std::move(suggestions));
    computedFor_ = std::move(computedFor);
}

void AutocompleteContext::reset() {
    suggestions_.set({});
    computedFor_.reset();
}

}  // namespace velk
