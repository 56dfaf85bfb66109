/*
 * Checks the object that holds the current suggestions together with the text they were computed
 * for. Publishing replaces both, resetting clears both, and observers are told of each; the text
 * lets a reader find out whether the suggestions still fit what is before the caret.
 */
#include "Core/Suggestions/AutocompleteContext.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

std::vector<AutocompleteSuggestion> suggestionsFor(const std::vector<std::string>& texts) {
    std::vector<AutocompleteSuggestion> made;
    for (const std::string& text : texts) {
        made.emplace_back(text, std::nullopt, false, std::nullopt, false, false);
    }
    return made;
}

TEST(AutocompleteContext, DescribesExactlyTheTextItWasComputedFor) {
    AutocompleteContext context;
    EXPECT_TRUE(context.describes(std::nullopt));
    EXPECT_TRUE(context.isEnabled());

    context.publish(suggestionsFor({"the", "then"}), "a th");
    EXPECT_EQ(context.computedForContextBeforeInput(), "a th");
    EXPECT_TRUE(context.describes("a th"));
    // An absent text and an empty text are different answers, and a text one character longer or
    // shorter does not match either. Suggestions for "a th" are stale as soon as a space follows.
    EXPECT_FALSE(context.describes(std::nullopt));
    EXPECT_FALSE(context.describes("a th "));
    EXPECT_FALSE(context.describes("a t"));
    EXPECT_FALSE(context.describes(""));

    context.publish({}, std::nullopt);
    EXPECT_TRUE(context.describes(std::nullopt));
    EXPECT_FALSE(context.describes(""));
}

TEST(AutocompleteContext, PublishAndResetNotifyObserversOfTheSuggestions) {
    AutocompleteContext context;
    int willChange = 0;
    std::vector<std::size_t> published;
    const Subscription changes = context.objectWillChange().subscribe([&] { ++willChange; });
    const Subscription lists = context.subscribeToSuggestions(
        [&](const std::vector<AutocompleteSuggestion>& suggestions) { published.push_back(suggestions.size()); });

    // Built once and reused, because suggestions made separately differ in their identifiers even
    // when their texts are equal.
    const std::vector<AutocompleteSuggestion> two = suggestionsFor({"the", "then"});
    context.publish(two, "th");
    EXPECT_EQ(context.suggestions(), two);
    context.setIsEnabled(false);
    context.reset();

    // One notice each for the publish, the switch and the reset.
    EXPECT_EQ(willChange, 3);
    // The switch changes no suggestions, so the list observer hears only the publish with 2 and
    // the reset with 0. Subscribing alone does not call it either, or another entry would come
    // first.
    EXPECT_EQ(published, (std::vector<std::size_t>{2, 0}));
    EXPECT_TRUE(context.suggestions().empty());
    EXPECT_TRUE(context.describes(std::nullopt));
    // Reset leaves the switch alone.
    EXPECT_FALSE(context.isEnabled());
}

TEST(AutocompleteContext, IsEnabledNotifiesItsObservers) {
    AutocompleteContext context;
    std::vector<bool> values;
    const Subscription subscription = context.subscribeToIsEnabled([&](bool enabled) { values.push_back(enabled); });
    context.setIsEnabled(false);
    context.setIsEnabled(true);
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace velk
