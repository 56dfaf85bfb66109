/*
 * Checks that the empty provider, once initialized, gives no suggestions and no caret word for
 * each pairing of five field types and four texts, whether it is handed the text and type directly
 * or a context built from them.
 */
#include "Core/Suggestions/EmptyAutocompleteProvider.hpp"

#include "support/InMemoryTextInputContext.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velk {
namespace {

TEST(EmptyAutocompleteProvider, OffersNothingForAnyTextOrField) {
    EmptyAutocompleteProvider provider;
    provider.initialize();
    for (const KeyboardType type : {KeyboardType::defaultType, KeyboardType::url, KeyboardType::emailAddress,
                                    KeyboardType::webSearch, KeyboardType::other}) {
        // The literals become std::string one at a time; the Shavian one holds two letters in
        // eight bytes.
        for (const std::string before : {"", "the", "the wor", "\U00010452\U00010468"}) {
            EXPECT_TRUE(provider.autocompleteSuggestions(before, type).empty());
            EXPECT_EQ(provider.caretWord(before, type), std::nullopt);
            InMemoryTextInputContext context(before, "", type);
            EXPECT_TRUE(provider.autocompleteSuggestionsFor(context).empty());
            EXPECT_EQ(provider.caretWordFor(context), std::nullopt);
        }
    }
}

}  // namespace
}  // namespace velk
