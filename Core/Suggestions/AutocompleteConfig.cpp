/*
 * Fills in the two configurations as independent values. Each call creates its own marker
 * strategy, which copies of that configuration then share through the shared_ptr.
 */
#include "Core/Suggestions/AutocompleteConfig.hpp"

#include "Core/Suggestions/LatinCapitalMarkerStrategy.hpp"
#include "Core/Suggestions/ShavianMarkerStrategy.hpp"
#include "Wordmend/LatinCorrectionRules.hpp"
#include "Wordmend/ShavianCharacters.hpp"
#include "Wordmend/SpellingCorrectionRules.hpp"

namespace velk {

// Case is left as typed for lookup and at sentence starts. The word characters are copied into the
// exceptions so that they do not end a word, and a length of 1 lets even a one-character word be
// corrected.
AutocompleteConfig AutocompleteConfig::shavian(std::string_view dictionaryName) {
    return AutocompleteConfig{
        .dictionaryName = std::string(dictionaryName),
        .shouldCapitalizeAtSentenceStart = false,
        .shouldNormalizeCaseForLookup = false,
        .wordBoundaryExceptions =
            std::vector<char32_t>(ShavianCharacters::wordCharacters.begin(), ShavianCharacters::wordCharacters.end()),
        .correctionRules = SpellingCorrectionRules::directedRules(),
        .lengthPenaltyExponent = 2.0,
        .leadingMarker = std::make_shared<ShavianMarkerStrategy>(true),
        .shortestCorrectedLength = 1,
    };
}

// No extra scalars join words here, and a length of 2 keeps a single typed letter from being
// corrected unasked.
AutocompleteConfig AutocompleteConfig::latin(std::string_view dictionaryName) {
    return AutocompleteConfig{
        .dictionaryName = std::string(dictionaryName),
        .shouldCapitalizeAtSentenceStart = true,
        .shouldNormalizeCaseForLookup = true,
        .wordBoundaryExceptions = {},
        .correctionRules = LatinCorrectionRules::directedRules(),
        .lengthPenaltyExponent = 2.0,
        .leadingMarker = std::make_shared<LatinCapitalMarkerStrategy>(false),
        .shortestCorrectedLength = 2,
    };
}

}  // namespace velk
