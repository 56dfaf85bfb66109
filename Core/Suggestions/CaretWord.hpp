// The word that ends at the caret, with the punctuation around it and its suggestions: what a suggestion
// or a correction replaces.
#pragma once

#include "Core/Suggestions/AutocompleteSuggestion.hpp"
#include "Core/Typing/WordReplacement.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

struct CaretWord {
    std::string word;       // the word, possibly with apostrophes or hyphens that follow it
    std::string trailing;   // closing marks between the word and the caret
    std::string preceding;  // the text before the word, opening marks of its token included
    std::vector<AutocompleteSuggestion> suggestions;
    std::size_t replacedClusterCount = 0;  // the clusters of word and trailing at the end of the text

    using WordCharacterTest = std::function<bool(char32_t)>;
    // Suggestions for a text before the caret that ends with the word (without the word's opening marks).
    using Suggestions = std::function<std::vector<AutocompleteSuggestion>(const std::string&)>;

    // The caret word of the text before the caret, or none when the caret does not stand at the end of a
    // word: only opening marks may stand before the word in its token, and only closing marks after it.
    [[nodiscard]] static std::optional<CaretWord> read(std::string_view before,
                                                       const WordCharacterTest& isWordCharacter,
                                                       const Suggestions& suggestions);

    // The first suggestion that may be applied automatically.
    [[nodiscard]] std::optional<AutocompleteSuggestion> autoApplied() const;

    // The edit that puts the text in place of the word, keeping the trailing marks once.
    [[nodiscard]] WordReplacement replacement(std::string_view text) const;

    bool operator==(const CaretWord&) const = default;
};

}  // namespace velk
