#include "Wordmend/SpellingTuning.hpp"

#include <array>
#include <cmath>
#include <cstddef>

namespace velk {
namespace {

[[nodiscard]] double workedOutPenalty(int extraCharacters, double exponent) {
    return std::pow(static_cast<double>(extraCharacters), exponent) * SpellingTuning::lengthPenaltyAtOneCharacter;
}

// Rankings ask for a penalty per candidate, nearly always with the exponent both scripts use and few extra
// characters: those are worked out once.
static_assert(SpellingTuning::shavianLengthPenaltyExponent == SpellingTuning::latinLengthPenaltyExponent);
constexpr double usualExponent = SpellingTuning::latinLengthPenaltyExponent;
constexpr int tabledCharacters = 64;
const std::array<double, tabledCharacters> usualPenalties = [] {
    std::array<double, tabledCharacters> penalties{};
    for (int extra = 1; extra < tabledCharacters; ++extra) {
        penalties[static_cast<std::size_t>(extra)] = workedOutPenalty(extra, usualExponent);
    }
    return penalties;
}();

}  // namespace

double SpellingTuning::lengthPenalty(int extraCharacters, double exponent) {
    if (extraCharacters <= 0) {
        return 0.0;
    }
    if (exponent == usualExponent && extraCharacters < tabledCharacters) {
        return usualPenalties[static_cast<std::size_t>(extraCharacters)];
    }
    return workedOutPenalty(extraCharacters, exponent);
}

}  // namespace velk
