// The autocomplete providers of both scripts, and which one serves a dictionary name: loading starts
// with the provider being typed with, dictionary changes reach both, and so do the user's words.
#pragma once

#include "Core/Keys/KeyLayerModel.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Typing/LigatureFormation.hpp"
#include "Keyboard/KeyboardAutocompleteProvider.hpp"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace velk {

class KeyboardWordProviders {
public:
    static constexpr std::string_view latinDictionary = "latin";
    static constexpr std::string_view emptyDictionary = "empty";

    // Both providers are required.
    KeyboardWordProviders(std::shared_ptr<KeyboardAutocompleteProvider> shavian,
                          std::shared_ptr<KeyboardAutocompleteProvider> latin);
    // The core library's providers for the dialect: the Shavian one correcting slips on the active layer, the
    // Latin one on QWERTY. Nothing loads before startLoading.
    [[nodiscard]] static KeyboardWordProviders make(const KeyLayerModel& activeLayer, const LigatureTable& ligatures,
                                                    UserSettings::Dictionary selected);

    // None for no name and for "empty", the Latin provider for "latin", the Shavian one for every other
    // name (matched exactly, so a misspelt name still types Shavian).
    [[nodiscard]] KeyboardAutocompleteProvider* provider(const std::optional<std::string>& forDictionary) const;
    // The provider of the dictionary being typed with first, then the others, each once.
    void startLoading(const std::optional<std::string>& typingDictionary) const;
    // The Shavian provider takes the dialect's Shavian dictionary, the Latin one its Latin dictionary.
    void follow(UserSettings::Dictionary selected) const;
    // Shavian first.
    void updateUserWords(const std::set<std::string>& words) const;
    // The Shavian provider's reading, else the Latin one's.
    [[nodiscard]] std::optional<std::string> userWord(std::string_view readAs) const;

    [[nodiscard]] KeyboardAutocompleteProvider& shavian() const { return *shavian_; }
    [[nodiscard]] KeyboardAutocompleteProvider& latin() const { return *latin_; }

private:
    std::shared_ptr<KeyboardAutocompleteProvider> shavian_;
    std::shared_ptr<KeyboardAutocompleteProvider> latin_;
};

}  // namespace velk
