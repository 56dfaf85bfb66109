/*
 * Checks the helpers that take a whole text input context and pass its text before the caret and
 * its keyboard type to a provider's two virtual methods. A provider that records its arguments and
 * echoes the text shows both what was asked and that the answer comes back unchanged.
 */
#include "Core/Suggestions/AutocompleteProviderProtocol.hpp"

#include "support/InMemoryTextInputContext.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk {
namespace {

// Answers with the text and field kind it was asked about.
class EchoingProvider : public AutocompleteProviderProtocol {
public:
    std::vector<std::pair<std::string, KeyboardType>> asked;

    void initialize() override {}
    std::vector<AutocompleteSuggestion> autocompleteSuggestions(std::string_view before, KeyboardType type) override {
        // Builds a string from the view, so the record stays valid after the caller's text is
        // gone.
        asked.emplace_back(before, type);
        return {AutocompleteSuggestion(std::string(before), std::nullopt, false, std::nullopt, false, false)};
    }
    std::optional<CaretWord> caretWord(std::string_view before, KeyboardType type) override {
        asked.emplace_back(before, type);
        return CaretWord{std::string(before), "", "", {}, 0};
    }
};

TEST(AutocompleteProviderProtocol, AsksAboutTheContextsTextAndFieldKind) {
    EchoingProvider provider;
    InMemoryTextInputContext context("a th", " after", KeyboardType::webSearch);
    // The provider returns exactly one suggestion for any text, so front() has an element here.
    EXPECT_EQ(provider.autocompleteSuggestionsFor(context).front().text(), "a th");
    EXPECT_EQ(provider.caretWordFor(context)->word, "a th");

    // A client that gives no text is asked about as the empty text.
    context.setReportsText(false);
    // The kind changes along with the text, so a helper that kept the earlier kind would be
    // noticed.
    context.setKeyboardType(KeyboardType::url);
    (void)provider.autocompleteSuggestionsFor(context);
    (void)provider.caretWordFor(context);

    const std::vector<std::pair<std::string, KeyboardType>> expected{{"a th", KeyboardType::webSearch},
                                                                     {"a th", KeyboardType::webSearch},
                                                                     {"", KeyboardType::url},
                                                                     {"", KeyboardType::url}};
    // Compares the calls in order. " after" appears nowhere, as only the text before the caret is
    // passed on.
    EXPECT_EQ(provider.asked, expected);
}

}  // namespace
}  // namespace velk
