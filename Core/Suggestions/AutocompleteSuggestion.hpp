// One suggestion of the autocompleter, as the suggestion strip shows it and a commit inserts it.
#pragma once

#include "Platform/Foundation/UUID.hpp"

#include <optional>
#include <string>

namespace velk {

class AutocompleteSuggestion {
public:
    // New for every suggestion made.
    using ID = UUID;

    // A suggestion without a title shows its text.
    AutocompleteSuggestion(std::string text, std::optional<std::string> title, bool isAutocomplete,
                           std::optional<std::string> subtitle, bool isUnknownTypedWord, bool beginsWord);

    [[nodiscard]] const ID& id() const { return id_; }
    // What committing the suggestion inserts.
    [[nodiscard]] const std::string& text() const { return text_; }
    // What the strip shows.
    [[nodiscard]] const std::string& title() const { return title_; }
    // May be applied on its own when the word ends.
    [[nodiscard]] bool isAutocomplete() const { return isAutocomplete_; }
    [[nodiscard]] const std::optional<std::string>& subtitle() const { return subtitle_; }
    // The typed word itself, which the dictionaries do not know.
    [[nodiscard]] bool isUnknownTypedWord() const { return isUnknownTypedWord_; }
    // Starts a new word rather than completing the typed one.
    [[nodiscard]] bool beginsWord() const { return beginsWord_; }

    bool operator==(const AutocompleteSuggestion&) const = default;

private:
    ID id_;
    std::string text_;
    std::string title_;
    bool isAutocomplete_;
    std::optional<std::string> subtitle_;
    bool isUnknownTypedWord_;
    bool beginsWord_;
};

}  // namespace velk
