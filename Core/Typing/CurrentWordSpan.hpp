#pragma once

#include "Core/Typing/WordReplacement.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

// The word that ends at the caret and how many grapheme clusters it takes in the text before the caret.
struct CurrentWordSpan {
    std::string word;
    std::size_t clusterCount = 0;

    using WordCharacterTest = std::function<bool(char32_t)>;

    // The word ending the text, or nullopt when the text does not end in a word.
    [[nodiscard]] static std::optional<CurrentWordSpan> locate(std::string_view before,
                                                               const WordCharacterTest& isWordCharacter);
    // The same, with an empty word of no clusters when there is no word.
    [[nodiscard]] static CurrentWordSpan atCaret(std::string_view before, const WordCharacterTest& isWordCharacter);

    // The edit that puts the text in place of the word.
    [[nodiscard]] WordReplacement replacement(std::string text) const;

    // The clusters of the text formed by the last n scalars, counted in that tail on its own: a tail
    // that begins inside a cluster counts its first scalars as a cluster of their own.
    [[nodiscard]] static std::size_t clusterCountOfLast(std::size_t n, std::string_view scalarsOf);

    bool operator==(const CurrentWordSpan&) const = default;
};

}  // namespace velk
