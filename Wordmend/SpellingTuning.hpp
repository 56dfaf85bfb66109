// Every tuned weight, exponent and limit of the correction search, kept together so that nothing else
// hard-codes a cost. Scores are natural logarithms; weights are subtracted from log frequencies.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace velk {

class SpellingTuning {
public:
    SpellingTuning() = delete;

    // How many corrections a caller asks for unless it has its own reason.
    static constexpr int defaultMaxCorrections = 2;
    // Frequencies below this count as this much in a word's log frequency.
    static constexpr unsigned unknownFrequencyFloor = 2;
    // A word split at missing spaces has at most this many parts (the finished ones and the current one).
    static constexpr int rootReentryMaximumParts = 24;
    // Joins the parts of a word split at a missing space.
    static constexpr std::string_view rootReentrySeparator = " ";

    static constexpr double deletionEditWeight = 8.0;
    // Weight of the shift-layer rules a keyboard layer adds for its own confusions.
    static constexpr double shiftLayerEditWeight = 1.5;
    // Inserting an apostrophe, hyphen or space, or dropping a typed hyphen, is nearly free.
    static constexpr double separatorInsertionEditWeight = 0.25;
    // Inserting any other character.
    static constexpr double insertionEditWeight = 4.5;
    // Two neighbouring typed characters in the wrong order.
    static constexpr double transpositionEditWeight = 1.5;
    // Completing or inflecting a prefix that needed a slip correction is less likely than the prefix.
    static constexpr double slipCompletionEditWeight = 2.0;
    // A user's own word counts as this frequent (ln 1000).
    static constexpr double userWordLogFrequency = 6.907755278982137;

    static constexpr double lengthPenaltyAtOneCharacter = 0.1;
    static constexpr double shavianLengthPenaltyExponent = 2.0;
    static constexpr double latinLengthPenaltyExponent = 2.0;

    // Separators whose insertion costs the separator weight and that the length penalty does not count.
    // A typed apostrophe or hyphen may be substituted or deleted although it is punctuation.
    static constexpr std::array<std::string_view, 3> insertableSeparators = {"'", "-", " "};
    // The one typed separator that can be dropped.
    static constexpr std::array<std::string_view, 1> removableSeparators = {"-"};

    // The most edits a typed word of this many characters may take: none for one character, then 1 up to
    // four characters, 2 up to seven and 3 beyond.
    [[nodiscard]] static constexpr int editBudget(int wordLength) {
        const int byLength = wordLength < 5 ? 1 : wordLength > 7 ? 3 : 2;
        return std::min(wordLength - 1, byLength);
    }

    // What completing a typed word by this many more characters costs.
    [[nodiscard]] static double lengthPenalty(int extraCharacters, double exponent);
};

}  // namespace velk
