/*
 * Writes each offer to the log and answers false, leaving the callbacks it is handed uncalled.
 */
#include "App/CaretPopupStandIn.hpp"

#include <string>

namespace velk {

bool CaretPopupStandIn::showTakeBack(const std::string& typed, const Rect&, std::function<void()>) {
    log_.info("Not shown, no popup window yet: take back to \"" + typed + "\"");
    return false;
}

bool CaretPopupStandIn::showSpellingChoices(const std::vector<AutocompleteSuggestion>& suggestions, const Rect&,
                                            std::function<void(const AutocompleteSuggestion&)>) {
    // Only the count is logged: an empty list gives "0 other spellings".
    log_.info("Not shown, no popup window yet: " + std::to_string(suggestions.size()) + " other spellings");
    return false;
}

}  // namespace velk
