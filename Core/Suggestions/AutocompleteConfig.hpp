// What differs between the Shavian and the Latin autocompleter: one algorithm, two configurations.
#pragma once

#include "Core/Suggestions/LeadingMarkerStrategy.hpp"
#include "Wordmend/SpellingCorrectionRule.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

struct AutocompleteConfig {
    std::string dictionaryName;  // the first dictionary loaded: "shavian-gb", "shavian-us", "latin-gb", "latin-us"
    bool shouldCapitalizeAtSentenceStart = false;
    bool shouldNormalizeCaseForLookup = false;     // lowercase the lookup key and the user words' keys
    std::vector<char32_t> wordBoundaryExceptions;  // non-alphanumeric scalars that still belong to words
    std::vector<SpellingCorrectionRule> correctionRules;
    double lengthPenaltyExponent = 2.0;
    std::shared_ptr<const LeadingMarkerStrategy> leadingMarker;
    int shortestCorrectedLength = 1;  // characters a typed word needs before its correction may apply itself

    [[nodiscard]] static AutocompleteConfig shavian(std::string_view dictionaryName);
    [[nodiscard]] static AutocompleteConfig latin(std::string_view dictionaryName);
};

}  // namespace velk
