/*
 * Carries out the card's two changes in one order: take a strong hold on the host, change the
 * user's words, then ask the host for new suggestions.
 */
#include "Keyboard/WordLookupActions.hpp"

#include "Platform/Foundation/Error.hpp"

#include <utility>

namespace velk {

WordLookupActions::WordLookupActions(const KeyboardState& keyboardState, std::weak_ptr<TypingHost> host)
    : keyboardState_(keyboardState), host_(std::move(host)) {}

std::shared_ptr<TypingHost> WordLookupActions::requireHost() const {
    std::shared_ptr<TypingHost> host = host_.lock();
    if (!host) {
        fatal("Custom dictionary changed with no host to refresh the suggestions of");
    }
    return host;
}

void WordLookupActions::addWord(std::string_view word) const {
    // Locked before the dictionary changes, so a host that is gone is reported while the user's
    // words are still as they were.
    const std::shared_ptr<TypingHost> host = requireHost();
    keyboardState_.addUserWord(word);
    host->triggerAutocompleteUpdate();
}

void WordLookupActions::removeWord(std::string_view word) const {
    const std::shared_ptr<TypingHost> host = requireHost();
    keyboardState_.removeUserWord(word);
    host->triggerAutocompleteUpdate();
}

}  // namespace velk
