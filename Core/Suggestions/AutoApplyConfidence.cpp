/*
 * Decides whether a correction may replace a word unasked: deliberateSignals counts the signs in
 * the word, and appliesAutomatically turns that count and the surplus substitutions into a score
 * threshold.
 */
#include "Core/Suggestions/AutoApplyConfidence.hpp"

#include "Platform/Foundation/Error.hpp"

#include <algorithm>
#include <string>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace velk {

namespace {

// A diacritic folding would remove: a nonspacing diacritical mark once the word is decomposed.
bool hasDiacritic(std::string_view word) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this shared instance, so it is not deleted here.
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) {
        fatal(std::string("ICU has no canonical decomposition: ") + u_errorName(status));
    }
    const icu::UnicodeString decomposed = nfd->normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(word.data(), static_cast<int32_t>(word.size()))), status);
    if (U_FAILURE(status)) {
        fatal(std::string("Canonical decomposition failed: ") + u_errorName(status));
    }
    // moveIndex32 steps by whole code points, so a surrogate pair is never read in halves.
    for (int32_t index = 0; index < decomposed.length(); index = decomposed.moveIndex32(index, 1)) {
        const UChar32 scalar = decomposed.char32At(index);
        if (u_charType(scalar) == U_NON_SPACING_MARK && u_hasBinaryProperty(scalar, UCHAR_DIACRITIC)) {
            return true;
        }
    }
    return false;
}

}  // namespace

int AutoApplyConfidence::deliberateSignals(std::string_view word, bool carryingChosenMarker) {
    int signals = carryingChosenMarker ? 1 : 0;
    if (word.find('-') != std::string_view::npos) {
        ++signals;
    }
    if (hasDiacritic(word)) {
        ++signals;
    }
    return signals;
}

bool AutoApplyConfidence::appliesAutomatically(const SpellingCorrection& correction, int signals) {
    // Typed endings and one substitution are free: 3 substitutions with 1 typed ending leave 3 - 1
    // - 1 = 1. The clamp keeps a correction without substitutions from lowering the threshold with
    // -1.
    const int extra = std::max(0, correction.substitutionCount - correction.typedEndingCount - 1);
    if (extra == 0 && signals == 0) {
        return true;
    }
    // One extra substitution and one signal together demand 4 + 0.69 + 4 = 8.69.
    return correction.score >= extraSubstitutionWeight * extra + typedWordScore + deliberateSignalWeight * signals;
}

}  // namespace velk
