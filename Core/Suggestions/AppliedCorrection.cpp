/*
 * Pairs the text an automatic correction puts in with the text it displaces, both ending in the
 * same later typed text.
 */
#include "Core/Suggestions/AppliedCorrection.hpp"

#include <utility>

namespace velk {

std::optional<AppliedCorrection> AppliedCorrection::of(const CaretWord& caretWord, std::string_view before) {
    const std::optional<AutocompleteSuggestion> automatic = caretWord.autoApplied();
    if (!automatic) {
        return std::nullopt;
    }
    // replacement() already takes care of the trailing text, so only `before` is left to append.
    std::string inserted = caretWord.replacement(automatic->text()).insert;
    inserted += before;
    return AppliedCorrection{caretWord.word, automatic->text(), std::move(inserted),
                             caretWord.word + caretWord.trailing + std::string(before)};
}

}  // namespace velk
