// One ranked result of the correction search: a corrected or completed word with its score.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velk {

struct SpellingCorrection {
    std::string word;
    int substitutionCount = 0;  // edits that produced it
    int typedEndingCount = 0;   // grafted endings entered on a typed character
    double score = 0.0;         // natural-log scale, higher is better

    // A result for a word the caller found itself: its log frequency less the penalty for the characters
    // it has beyond those typed.
    [[nodiscard]] static SpellingCorrection unedited(std::string word, std::int64_t frequency, int typedCharacterCount,
                                                     double lengthPenaltyExponent);
    // The score of that result alone.
    [[nodiscard]] static double uneditedScore(std::string_view word, std::int64_t frequency, int typedCharacterCount,
                                              double lengthPenaltyExponent);

    // The result order: higher score, then fewer edits, then the lowercased word, then more typed endings,
    // and of two words differing only in case the greater ("word" before "Word"). A score that is not a
    // number ranks after every number, so that sorting with this order stays well defined.
    [[nodiscard]] static bool ranksAhead(const SpellingCorrection& lhs, const SpellingCorrection& rhs);

    // The characters of the word beyond the typed count, apostrophes, hyphens and spaces not counted.
    [[nodiscard]] static int extraCompletionCharacters(std::string_view word, int typedCharacterCount);

    bool operator==(const SpellingCorrection&) const = default;
};

}  // namespace velk
