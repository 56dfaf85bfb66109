// What the word-lookup card's Add and Remove buttons do: change the user's dictionary through the keyboard
// state, so both providers learn the new words, then have the host refresh its suggestions.
#pragma once

#include "Keyboard/KeyboardState.hpp"
#include "Keyboard/TypingHost.hpp"

#include <memory>
#include <string_view>

namespace velk {

class WordLookupActions {
public:
    // The host is held weakly; it lives as long as the program, so a card never outlives it.
    WordLookupActions(const KeyboardState& keyboardState, std::weak_ptr<TypingHost> host);

    void addWord(std::string_view word) const;
    void removeWord(std::string_view word) const;

private:
    [[nodiscard]] std::shared_ptr<TypingHost> requireHost() const;

    const KeyboardState& keyboardState_;
    std::weak_ptr<TypingHost> host_;
};

}  // namespace velk
