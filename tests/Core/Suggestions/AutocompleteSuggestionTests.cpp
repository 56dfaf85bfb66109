/*
 * Checks the value type for one suggestion: the title falls back to the text, and every
 * construction draws a fresh identifier that copies keep. Equality therefore tells two suggestions
 * with the same content apart.
 */
#include "Core/Suggestions/AutocompleteSuggestion.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace velk {
namespace {

TEST(AutocompleteSuggestion, ShowsItsTextWithoutATitle) {
    const AutocompleteSuggestion untitled("word", std::nullopt, true, std::nullopt, false, false);
    EXPECT_EQ(untitled.title(), "word");
    const AutocompleteSuggestion titled("word", "Word!", false, "a noun", true, true);
    EXPECT_EQ(titled.text(), "word");
    EXPECT_EQ(titled.title(), "Word!");
    EXPECT_EQ(titled.subtitle(), "a noun");
    EXPECT_FALSE(titled.isAutocomplete());
    EXPECT_TRUE(titled.isUnknownTypedWord());
    EXPECT_TRUE(titled.beginsWord());
}

TEST(AutocompleteSuggestion, EverySuggestionMadeHasANewIdentifier) {
    // Collects the raw identifier bytes; insertion reports false for a duplicate, which would fail
    // the check in the loop.
    std::set<std::array<std::uint8_t, 16>> seen;
    for (int i = 0; i < 1000; ++i) {
        const AutocompleteSuggestion suggestion("word", std::nullopt, false, std::nullopt, false, false);
        EXPECT_TRUE(seen.insert(suggestion.id().bytes).second);
        // The form of a random UUID: version 4, RFC 4122 variant.
        EXPECT_EQ(suggestion.id().bytes[6] >> 4, 4);
        // The variant is held in the two highest bits of this byte, which must be binary 10: 0xA3
        // shifted right by 6 gives 2.
        EXPECT_EQ(suggestion.id().bytes[8] >> 6, 2);
    }
    const AutocompleteSuggestion first("word", std::nullopt, false, std::nullopt, false, false);
    const AutocompleteSuggestion second("word", std::nullopt, false, std::nullopt, false, false);
    // Both were built from the same arguments, so only the identifiers can make them unequal.
    EXPECT_NE(first, second);
    const AutocompleteSuggestion copy = first;
    EXPECT_EQ(copy, first);
}

}  // namespace
}  // namespace velk
