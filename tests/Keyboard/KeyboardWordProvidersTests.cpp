/*
 * Checks which of two autocomplete providers answers for a dictionary name, in what order both
 * load, and how KeyboardState creates and reloads them. The first two tests give recording
 * providers to KeyboardWordProviders and compare the log of calls. The other two go through
 * KeyboardState, where the typing layer gives the dictionary name and the selected dictionary
 * setting decides which dictionaries the providers use.
 */
#include "Keyboard/KeyboardWordProviders.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "Keyboard/KeyboardStateFixture.hpp"
#include "Keyboard/UnifiedKeyboardAutocompleteProvider.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::KeyboardStateFixture;
using testing::RecordingAutocompleteProvider;

// Both recorders write to the one log, so it shows the order of calls across them. The members
// build on each other: calls has to come before the recorders that take it, and providers after
// both. A copy would share recorders that still write to the first object's log.
struct Providers {
    std::vector<std::string> calls;
    std::shared_ptr<RecordingAutocompleteProvider> shavian =
        std::make_shared<RecordingAutocompleteProvider>("Shavian", calls);
    std::shared_ptr<RecordingAutocompleteProvider> latin =
        std::make_shared<RecordingAutocompleteProvider>("Latin", calls);
    KeyboardWordProviders providers{shavian, latin};
};

TEST(KeyboardWordProviders, EachDictionaryNameHasItsProviderAndLoadsItFirst) {
    // Only the exact name "latin" picks the Latin provider: "Latin" and the misspelt "shavain-gb"
    // both fall to Shavian. "empty" and no name have no provider, yet both dictionaries still
    // load, Shavian first.
    const struct {
        std::optional<std::string> dictionary;
        const char* serves;  // "Shavian", "Latin" or none
        std::vector<std::string> loading;
    } cases[] = {
        {"shavian-gb", "Shavian", {"Shavian initialize", "Latin initialize"}},
        {"shavian-us", "Shavian", {"Shavian initialize", "Latin initialize"}},
        {"shavain-gb", "Shavian", {"Shavian initialize", "Latin initialize"}},
        {"latin", "Latin", {"Latin initialize", "Shavian initialize"}},
        {"Latin", "Shavian", {"Shavian initialize", "Latin initialize"}},
        {"empty", nullptr, {"Shavian initialize", "Latin initialize"}},
        {std::nullopt, nullptr, {"Shavian initialize", "Latin initialize"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dictionary.value_or("(none)"));
        Providers p;
        // The null check comes first because a std::string can't be built from a null pointer; the
        // string makes the comparison go by text, not address.
        KeyboardAutocompleteProvider* const expected = c.serves == nullptr                ? nullptr
                                                       : std::string(c.serves) == "Latin" ? p.latin.get()
                                                                                          : p.shavian.get();
        EXPECT_EQ(p.providers.provider(c.dictionary), expected);
        p.providers.startLoading(c.dictionary);
        // The log must match exactly, so this also shows that the lookup above recorded no call.
        EXPECT_EQ(p.calls, c.loading);
    }
}

TEST(KeyboardWordProviders, UserWordsReachBothAndAreReadShavianFirst) {
    Providers p;
    p.providers.updateUserWords({"𐑑𐑭𐑮𐑝𐑴", "Tarvo"});
    EXPECT_EQ(p.calls, (std::vector<std::string>{"Shavian user words 2", "Latin user words 2"}));

    p.latin->userWords = {"Tarvo", "Velk"};
    p.shavian->userWords = {"Tarvo"};
    // The Shavian list lacks this word, so the lookup has to go on to the Latin one; a word in
    // neither list gives nullopt.
    EXPECT_EQ(p.providers.userWord("Velk"), "Velk") << "only the Latin provider knows it";
    EXPECT_EQ(p.providers.userWord("𐑝𐑧𐑤𐑒"), std::nullopt);
}

TEST(KeyboardStateProviders, TheStateMakesTheCoreProvidersForTheSelectedDialectLoadingNothing) {
    const struct {
        UserSettings::Dictionary selected;
        const char* shavian;
        const char* latin;
    } cases[] = {
        {UserSettings::Dictionary::shavianAmerican, "shavian-us", "latin-us"},
        {UserSettings::Dictionary::shavianBritish, "shavian-gb", "latin-gb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shavian);
        UserSettings::setSelectedDictionary(c.selected);
        KeyboardStateFixture fixture;
        // This state gets no recorders, so it makes its own providers. The setting is chosen
        // before it is built.
        const KeyboardState state(fixture.selected(UserSettings::KeyboardLayout::igc), fixture.userDictionary);
        // "x" names no dictionary and still reaches the Shavian provider.
        const auto* shavian = dynamic_cast<UnifiedKeyboardAutocompleteProvider*>(state.autocompleteProvider("x"));
        const auto* latin = dynamic_cast<UnifiedKeyboardAutocompleteProvider*>(state.autocompleteProvider("latin"));
        ASSERT_NE(shavian, nullptr);
        ASSERT_NE(latin, nullptr);
        EXPECT_EQ(shavian->unified().config().dictionaryName, c.shavian);
        EXPECT_EQ(latin->unified().config().dictionaryName, c.latin);
        EXPECT_EQ(shavian->unified().loadedTrie(c.shavian), nullptr);
    }
}

TEST(KeyboardStateProviders, TheTypingLayerChoosesTheProviderAndTheSettingTheDictionaries) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    EXPECT_EQ(state.typingDictionary(), "shavian-gb");
    EXPECT_EQ(state.autocompleteProvider(state.typingDictionary()), fixture.shavian.get());
    state.switchLayer("numbers");
    EXPECT_EQ(state.typingDictionary(), "shavian-gb") << "the numbers layer types with the layer it came from";

    const struct {
        UserSettings::Dictionary selected;
        std::vector<std::string> reloads;
    } settings[] = {
        {UserSettings::Dictionary::shavianAmerican, {"Shavian reload shavian-us", "Latin reload latin-us"}},
        {UserSettings::Dictionary::shavianBritish, {"Shavian reload shavian-gb", "Latin reload latin-gb"}},
    };
    // The state starts on shavian-gb, so American then British makes each pass a real change.
    // Clearing the log keeps the previous pass's reloads out of the comparison.
    for (const auto& s : settings) {
        SCOPED_TRACE(rawValue(s.selected));
        fixture.calls.clear();
        UserSettings::setSelectedDictionary(s.selected);
        state.followSelectedDictionary();
        EXPECT_EQ(fixture.calls, s.reloads);
    }
}

}  // namespace
}  // namespace velk
