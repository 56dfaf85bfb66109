// How sure the autocompleter must be of a correction before it applies it without asking.
#pragma once

#include "Wordmend/SpellingCorrection.hpp"

#include <string_view>

namespace velk {

class AutoApplyConfidence {
public:
    AutoApplyConfidence() = delete;

    // The margin a correction must reach over the typed word before any penalty: ln 2.
    static constexpr double typedWordScore = 0.6931471805599453;
    // Added to the margin for each substitution beyond the one the rule allows.
    static constexpr double extraSubstitutionWeight = 4.0;
    // Added to the margin for each sign that the word was typed exactly as meant.
    static constexpr double deliberateSignalWeight = 4.0;

    // Signs, 0 to 3, that the user meant the word as typed: a chosen marker (the caller decides: the
    // namer or acrophony dot, a Latin capital), a hyphen, a diacritic.
    [[nodiscard]] static int deliberateSignals(std::string_view word, bool carryingChosenMarker);

    // Whether the correction may be applied automatically to a word with that many deliberate signals:
    // always when it makes no extra substitution and no sign speaks against it, otherwise only with a
    // score that clears the margin raised by every extra substitution and every signal.
    [[nodiscard]] static bool appliesAutomatically(const SpellingCorrection& correction, int signals);
};

}  // namespace velk
