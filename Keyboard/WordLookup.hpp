// Which card the word-lookup overlay shows for a held suggestion: the word's dictionary entries, the offer
// to add a typed word no dictionary knows, or one of the user's own words with the offer to remove it.
#pragma once

#include "Core/Suggestions/AutocompleteSuggestion.hpp"

#include <optional>
#include <string>
#include <utility>

namespace velk {

class WordLookup {
public:
    enum class Kind { result, addToDictionary, userWord };

    [[nodiscard]] static WordLookup result(std::string word) { return {Kind::result, std::move(word)}; }
    [[nodiscard]] static WordLookup addToDictionary(std::string word) {
        return {Kind::addToDictionary, std::move(word)};
    }
    [[nodiscard]] static WordLookup userWord(std::string word) { return {Kind::userWord, std::move(word)}; }

    // A user word the suggestion reads as wins; else a typed word no dictionary knows is offered for adding.
    WordLookup(const AutocompleteSuggestion& longPressing, const std::optional<std::string>& userWord);

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] const std::string& word() const { return word_; }

    bool operator==(const WordLookup&) const = default;

private:
    WordLookup(Kind kind, std::string word) : kind_(kind), word_(std::move(word)) {}

    Kind kind_;
    std::string word_;
};

}  // namespace velk
