// What the keyboard state asks of an autocomplete provider of one script: to start loading, to follow the
// selected dictionary, to know the user's words and which one a typed text stands for.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace velk {

class KeyboardAutocompleteProvider {
public:
    KeyboardAutocompleteProvider() = default;
    KeyboardAutocompleteProvider(const KeyboardAutocompleteProvider&) = delete;
    KeyboardAutocompleteProvider& operator=(const KeyboardAutocompleteProvider&) = delete;
    virtual ~KeyboardAutocompleteProvider() = default;

    // Starts the background load once; a repeated call costs nothing.
    virtual void initialize() = 0;
    virtual void reloadDictionary(std::string_view named) = 0;
    virtual void updateUserWords(const std::set<std::string>& words) = 0;
    // The user word the typed text stands for, if any.
    [[nodiscard]] virtual std::optional<std::string> userWord(std::string_view readAs) const = 0;
};

}  // namespace velk
