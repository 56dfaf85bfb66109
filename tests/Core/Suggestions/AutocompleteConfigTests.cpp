/*
 * Pins the settings that differ between the Shavian and the Latin configuration, along with the
 * length penalty they share. Each factory takes the dictionary name and fills in the rules, the
 * word boundaries and the leading marker for its script.
 */
#include "Core/Suggestions/AutocompleteConfig.hpp"

#include "Wordmend/LatinCorrectionRules.hpp"
#include "Wordmend/SpellingCorrectionRules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace velk {
namespace {

TEST(AutocompleteConfig, EachScriptHasItsOwnSettings) {
    const AutocompleteConfig shavian = AutocompleteConfig::shavian("shavian-us");
    EXPECT_EQ(shavian.dictionaryName, "shavian-us");
    EXPECT_FALSE(shavian.shouldCapitalizeAtSentenceStart);
    EXPECT_FALSE(shavian.shouldNormalizeCaseForLookup);
    // Vectors compare element by element, so reordering the exceptions fails here as well.
    EXPECT_EQ(shavian.wordBoundaryExceptions, (std::vector<char32_t>{U'\u00B7', U'\u2E30', U'\u2060'}));
    EXPECT_EQ(shavian.correctionRules, SpellingCorrectionRules::directedRules());
    EXPECT_EQ(shavian.shortestCorrectedLength, 1);
    EXPECT_TRUE(shavian.leadingMarker->formsAttestationTiers());
    EXPECT_TRUE(shavian.leadingMarker->split("\u00B7𐑤𐑳𐑯𐑛𐑩𐑯").marker);

    const AutocompleteConfig latin = AutocompleteConfig::latin("latin-gb");
    EXPECT_EQ(latin.dictionaryName, "latin-gb");
    EXPECT_TRUE(latin.shouldCapitalizeAtSentenceStart);
    EXPECT_TRUE(latin.shouldNormalizeCaseForLookup);
    EXPECT_TRUE(latin.wordBoundaryExceptions.empty());
    EXPECT_EQ(latin.correctionRules, LatinCorrectionRules::directedRules());
    EXPECT_EQ(latin.shortestCorrectedLength, 2);
    EXPECT_FALSE(latin.leadingMarker->formsAttestationTiers());
    // The Latin marker is the capital initial itself, where the Shavian one above is found at the
    // dot before the name. The pointer is dereferenced for both scripts, so neither configuration
    // may leave it null.
    EXPECT_EQ(latin.leadingMarker->split("London").marker, "L");
    EXPECT_EQ(shavian.lengthPenaltyExponent, 2.0);
    EXPECT_EQ(latin.lengthPenaltyExponent, 2.0);
}

}  // namespace
}  // namespace velk
