/*
 * Exercises what happens to a suggestion once the user holds or picks it. A held suggestion
 * becomes a card, whose entries are loaded from the bilingual dictionary or whose buttons change
 * the user's own words. A picked one closes a card, replaces a swiped word or the caret word, or
 * is refused. Each case builds a fresh fixture, drives the state directly and then reads the
 * state, the text in memory and the record of provider calls. Loads finish on the main queue, so
 * the tests run the fixture's queue before they read a card.
 */
#include "Core/Dictionary/DictionaryDirection.hpp"
#include "Core/Services/BundleResourceLoader.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Suggestions/AutocompleteContext.hpp"
#include "Core/Suggestions/AutocompleteSuggestion.hpp"
#include "Core/Suggestions/CaretWord.hpp"
#include "Core/Swipe/SwipedWord.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Keyboard/KeyboardStateFixture.hpp"
#include "Keyboard/TypingHost.hpp"
#include "Keyboard/WordLookup.hpp"
#include "Keyboard/WordLookupActions.hpp"
#include "Keyboard/WordLookupResultLoad.hpp"
#include "support/GeneratedData.hpp"
#include "support/InMemoryTextInputContext.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace velk {
namespace {

using testing::KeyboardStateFixture;

// A typing host over a text in memory whose caret word is the last word before the caret.
class TextHost final : public TypingHost {
public:
    TextInputContext& document() override { return text; }
    bool hasFullAccess() const override { return false; }
    // Every scalar except a space counts as part of the word, so "the ca" gives "ca". The word is
    // offered no suggestions of its own.
    std::optional<CaretWord> currentCaretWord() override {
        return CaretWord::read(
            text.before(), [](char32_t scalar) { return scalar != U' '; },
            [](const std::string&) { return std::vector<AutocompleteSuggestion>{}; });
    }
    bool mayCorrectWord() const override { return true; }
    // Counting the requests lets a test tell a pick that was ignored from one that changed nothing
    // but still asked for new suggestions.
    void triggerAutocompleteUpdate() override { ++updatesAsked; }
    void characterWasInserted() override {}
    void checkAutoShift() override {}
    void advanceToNextInputMode() override {}
    void hideKeyboard() override {}

    InMemoryTextInputContext text;
    int updatesAsked = 0;
};

// The fields are filled by position, so a change to the order of the suggestion's members changes
// what this makes.
AutocompleteSuggestion suggestion(std::string text, bool isUnknownTypedWord = false) {
    return {std::move(text), std::nullopt, true, std::nullopt, isUnknownTypedWord, false};
}

// Looks for a single index, the British Shavian-to-English one, and takes it to stand for the
// whole set of dictionary files.
bool hasDictionaryFiles() {
    return BundleResourceLoader()
        .url(DictionaryDirection(DictionaryDirection::shavianToEnglish).indexResourceName("gb"), "bin")
        .has_value();
}

// The headwords a card shows (a word may have several entries); none while it loads or after it failed.
std::set<std::string> headwords(const WordLookupResultLoad& card) {
    std::set<std::string> words;
    // A card in another state yields null here and so an empty set, the same as a finished load
    // that found nothing. A caller that needs to tell them apart has to check the state first.
    if (const auto* entries = std::get_if<WordLookupResultLoad::Entries>(&card.state())) {
        for (const DictionaryEntry& entry : *entries) {
            words.insert(entry.headword);
        }
    }
    return words;
}

// Colour in Shavian letters.
const std::string colour = "\U00010452\U00010473\U00010464\U0001047C";

TEST(KeyboardStateWordLookup, AHeldSuggestionsEntriesLoadInTheBackgroundFromTheBilingualDictionary) {
    VELK_REQUIRE_GENERATED_DATA(hasDictionaryFiles(), "the dictionary files");
    // The card keeps the word as it was typed, while the entries carry the dictionary's headword:
    // "Read" finds "read". A word in neither script's list still finishes its load, with no
    // entries.
    const struct {
        std::string held;
        std::set<std::string> shown;
    } cases[] = {{"Read", {"read"}}, {colour, {"colour"}}, {"qzxv", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        KeyboardStateFixture fixture;
        fixture.state.lookUp(suggestion(c.held));
        ASSERT_EQ(fixture.state.wordLookup(), WordLookup::result(c.held));
        WordLookupResultLoad card(WordLookupResultLoad::lookingUpIn(fixture.state.wordLookupDictionary()));

        card.load(fixture.state.wordLookup()->word());

        // Waiting for the entries themselves matters for "qzxv": its expected set is empty, so
        // comparing before the load has ended would pass without proving anything.
        ASSERT_TRUE(fixture.queue.runUntil(
            [&] { return std::holds_alternative<WordLookupResultLoad::Entries>(card.state()); }));
        EXPECT_EQ(headwords(card), c.shown);
    }
}

TEST(KeyboardStateWordLookup, ALoadThatFinishesAfterANewerLookupBeganIsDropped) {
    VELK_REQUIRE_GENERATED_DATA(hasDictionaryFiles(), "the dictionary files");
    KeyboardStateFixture fixture;
    // Work the card would run in the background is kept here instead, so the test decides which
    // load finishes first. It is declared before the card because the card's callback refers to
    // it.
    std::vector<std::function<void()>> held;
    WordLookupResultLoad card(WordLookupResultLoad::lookingUpIn(fixture.state.wordLookupDictionary()),
                              [&](std::function<void()> work) { held.push_back(std::move(work)); });
    card.load("Read");
    card.load(colour);
    ASSERT_EQ(held.size(), 2U);

    // The newer load finishes first. Running the queue afterwards lets its result reach the card,
    // so the older one that follows would have something to overwrite.
    held[1]();
    fixture.queue.runUntilIdle();
    EXPECT_EQ(headwords(card), std::set<std::string>{"colour"});
    held[0]();
    fixture.queue.runUntilIdle();
    EXPECT_EQ(headwords(card), std::set<std::string>{"colour"}) << "the earlier word's entries never show";
}

TEST(KeyboardStateWordLookup, AWordThatIsNoHeadwordIsReadThroughTheLoadedTrieOfItsScriptAndDialect) {
    VELK_REQUIRE_GENERATED_DATA(hasDictionaryFiles(), "the dictionary files");
    using Dictionary = UserSettings::Dictionary;
    // The script of the word picks the provider and the chosen dictionary picks the dialect, so
    // four made-up words ask for four different tries. The last case finds its headword directly
    // and must ask for none.
    const struct {
        const char* what;
        std::string word;
        DictionaryDirection direction;
        Dictionary dictionary;
        std::vector<std::string> asked;
    } cases[] = {
        {"Shavian, British",
         "\U00010452\U00010452\U00010452\U00010452",
         DictionaryDirection::shavianToEnglish,
         Dictionary::shavianBritish,
         {"Shavian loaded trie shavian-gb"}},
        {"Shavian, American",
         "\U00010452\U00010452\U00010452\U00010452",
         DictionaryDirection::shavianToEnglish,
         Dictionary::shavianAmerican,
         {"Shavian loaded trie shavian-us"}},
        {"English, British",
         "qzxv",
         DictionaryDirection::englishToShavian,
         Dictionary::shavianBritish,
         {"Latin loaded trie latin-gb"}},
        {"English, American",
         "qzxv",
         DictionaryDirection::englishToShavian,
         Dictionary::shavianAmerican,
         {"Latin loaded trie latin-us"}},
        {"a headword needs no trie", "Read", DictionaryDirection::englishToShavian, Dictionary::shavianBritish, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeyboardStateFixture fixture;
        // The dialect the lookup reads when it runs, not the one the state was made with.
        UserSettings::setSelectedDictionary(c.dictionary);
        // Only what the lookup itself asks for may be left in the record.
        fixture.calls.clear();

        const std::vector<DictionaryEntry> entries = fixture.state.wordLookupDictionary()->entries(c.word, c.direction);

        EXPECT_EQ(fixture.calls, c.asked);
        // The fixture's providers hand over a null trie, so the cases that had to ask for one end
        // without entries, and only the headword case has some.
        EXPECT_EQ(entries.empty(), !c.asked.empty()) << "no trie is loaded, so nothing composes";
        // The setting is changed through a static function and outlives the fixture, so it is put
        // back for later tests. The checks above are EXPECTs, which do not return early and skip
        // this.
        UserSettings::setSelectedDictionary(Dictionary::shavianBritish);
    }
}

TEST(KeyboardStateSelection, AHeldSuggestionShowsItsCard) {
    // Being a user word is decided before being unknown: the third word is flagged as unknown yet
    // shows the user word card, which offers removal, not a second adding. The fourth is known
    // only to the Latin provider, so both providers have to be consulted.
    const struct {
        const char* what;
        std::string text;
        bool isUnknownTypedWord;
        std::set<std::string> shavianUserWords, latinUserWords;
        WordLookup shows;
    } cases[] = {
        {"a known word", "𐑒𐑨𐑑", false, {}, {}, WordLookup::result("𐑒𐑨𐑑")},
        {"an unknown typed word", "𐑒𐑨𐑑𐑕", true, {}, {}, WordLookup::addToDictionary("𐑒𐑨𐑑𐑕")},
        {"a Shavian user word, also unknown", "𐑝𐑧𐑤𐑒", true, {"𐑝𐑧𐑤𐑒"}, {}, WordLookup::userWord("𐑝𐑧𐑤𐑒")},
        {"a Latin user word", "Velk", false, {}, {"Velk"}, WordLookup::userWord("Velk")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeyboardStateFixture fixture;
        // The words go straight into the providers, past the user dictionary, because the lookup
        // asks the providers whether a word is the user's.
        fixture.shavian->userWords = c.shavianUserWords;
        fixture.latin->userWords = c.latinUserWords;
        fixture.state.lookUp(suggestion(c.text, c.isUnknownTypedWord));
        EXPECT_EQ(fixture.state.wordLookup(), c.shows);
    }
}

TEST(KeyboardStateUserWords, AWordAddedFromItsCardBecomesAUserWordAndRemovedStopsBeingOne) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    const AutocompleteSuggestion typed = suggestion("𐑝𐑧𐑤𐑒", true);

    state.lookUp(typed);
    ASSERT_EQ(state.wordLookup(), WordLookup::addToDictionary("𐑝𐑧𐑤𐑒"));
    fixture.calls.clear();
    state.addUserWord(state.wordLookup()->word());
    // One change reaches both providers, Shavian first, and each is given the whole set instead of
    // the single word; the number is the size of that set.
    EXPECT_EQ(fixture.calls, (std::vector<std::string>{"Shavian user words 1", "Latin user words 1"}));
    EXPECT_EQ(fixture.userDictionary->words, std::set<std::string>{"𐑝𐑧𐑤𐑒"});
    // The suggestion is still flagged as unknown. Only the providers' new set makes the card
    // differ from the first one.
    state.lookUp(typed);
    EXPECT_EQ(state.wordLookup(), WordLookup::userWord("𐑝𐑧𐑤𐑒"));

    fixture.calls.clear();
    state.removeUserWord(state.wordLookup()->word());
    EXPECT_EQ(fixture.calls, (std::vector<std::string>{"Shavian user words 0", "Latin user words 0"}));
    state.lookUp(typed);
    EXPECT_EQ(state.wordLookup(), WordLookup::addToDictionary("𐑝𐑧𐑤𐑒"));
}

TEST(KeyboardStateUserWords, TheCardsButtonsChangeTheDictionaryAndRefreshTheHost) {
    KeyboardStateFixture fixture;
    // The host is kept alive here for the whole test, since a change made when the host is gone
    // stops the program.
    auto host = std::make_shared<TextHost>();
    const WordLookupActions actions(fixture.state, host);

    actions.addWord("𐑝𐑧𐑤𐑒");
    EXPECT_EQ(fixture.userDictionary->words, std::set<std::string>{"𐑝𐑧𐑤𐑒"});
    EXPECT_EQ(fixture.state.userWord("𐑝𐑧𐑤𐑒"), "𐑝𐑧𐑤𐑒");
    // Each button press asks the host once for new suggestions, because those on show were made
    // with the old set of words.
    EXPECT_EQ(host->updatesAsked, 1);

    actions.removeWord("𐑝𐑧𐑤𐑒");
    EXPECT_TRUE(fixture.userDictionary->words.empty());
    EXPECT_EQ(fixture.state.userWord("𐑝𐑧𐑤𐑒"), std::nullopt);
    EXPECT_EQ(host->updatesAsked, 2);
}

TEST(KeyboardStateUserWords, ChangesMadeElsewhereAreFollowedOnceSyncStarts) {
    // Shares ownership of the dictionary so that it outlives the fixture. The last change can then
    // be made while the observer is still registered but the state it served is destroyed.
    std::shared_ptr<testing::InMemoryUserDictionary> dictionary;
    {
        KeyboardStateFixture fixture;
        dictionary = fixture.userDictionary;
        fixture.userDictionary->changeElsewhere({"Velk"});
        // Nothing was cleared beforehand, so this also requires that building the state tells the
        // providers nothing.
        EXPECT_TRUE(fixture.calls.empty()) << "not yet following";

        fixture.state.startUserWordSync();
        // A second start must not register another observer, or each later change would be passed
        // on twice.
        fixture.state.startUserWordSync();
        EXPECT_EQ(fixture.userDictionary->observersRegistered, 1);
        fixture.userDictionary->changeElsewhere({"Velk", "Tarvo"});
        EXPECT_EQ(fixture.calls, (std::vector<std::string>{"Shavian user words 2", "Latin user words 2"}));
        EXPECT_EQ(fixture.state.userWord("Tarvo"), "Tarvo");

        fixture.calls.clear();
        // A refresh reads the dictionary again and passes the words on even though they are the
        // same two as before.
        fixture.state.refreshUserWords();
        EXPECT_EQ(fixture.calls, (std::vector<std::string>{"Shavian user words 2", "Latin user words 2"}));
    }
    // After the state has gone, a change reaches nothing.
    dictionary->changeElsewhere({});
}

// The suggestions are published for exactly the text in the document, so nothing but the card or
// the strip can be what holds the pick back. When both show, the card alone is closed and the
// strip stays as it was.
TEST(KeyboardStateSelection, APickWhileACardShowsOnlyClosesItAndWhileASwipeShowsDoesNothing) {
    const SwipeStrip strip{SwipeStrip::Lifted{{"cat", "cut"}}};
    const struct {
        const char* what;
        bool card;
        std::optional<SwipeStrip> strip;
        std::optional<SwipeStrip> stripAfter;
    } cases[] = {
        {"a card", true, std::nullopt, std::nullopt},
        {"a card over a swipe", true, strip, strip},
        {"a swipe", false, strip, strip},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeyboardStateFixture fixture;
        KeyboardState& state = fixture.state;
        TextHost host;
        host.text.setText("the ca");
        AutocompleteContext context;
        context.publish({suggestion("cat")}, "the ca");
        if (c.card) {
            state.lookUp(suggestion("cat"));
        }
        state.setSwipeStrip(c.strip);

        state.select(suggestion("cat"), &host, context);

        EXPECT_EQ(state.wordLookup(), std::nullopt);
        EXPECT_EQ(state.swipeStrip(), c.stripAfter);
        EXPECT_EQ(host.text.text(), "the ca");
        // The pick is spent on closing the card or ignored, so the host is not asked for new
        // suggestions either.
        EXPECT_EQ(host.updatesAsked, 0);
    }
}

TEST(KeyboardStateSelection, APickGoesOverTheSwipedWordOrTheCaretWordOrNowhere) {
    // This word is live while the text before the caret still equals contextAfterCommit, "the
    // cat".
    const SwipedWord swiped{.word = "cat", .candidates = {"cat", "cut", "cot"}, .contextAfterCommit = "the cat"};
    const struct {
        const char* what;
        std::string before;
        std::string selected;
        std::optional<std::string> computedFor;  // the text the suggestions were made for
        std::string pick;
        std::string textAfter;
        // Picking another candidate swaps the word, adds no space and keeps the swipe open with
        // its new text, so a third reading can follow. Any other pick that goes in replaces the
        // caret word, adds a space and ends the swipe: "the cat sa" with "sat" gives "the cat sat
        // ". Suggestions computed for "the ca" are stale at "the cat" and leave both text and
        // swipe alone, while a selection blocks the pick and ends the swipe.
        std::optional<SwipedWord> swipedAfter;
    } cases[] = {
        {"another reading of the swipe", "the cat", "", "the cat", "cut", "the cut",
         SwipedWord{.word = "cut", .candidates = {"cat", "cut", "cot"}, .contextAfterCommit = "the cut"}},
        {"a suggestion that is no reading of the swipe", "the cat", "", "the cat", "cast", "the cast ", std::nullopt},
        {"after the caret moved on", "the cat sa", "", "the cat sa", "sat", "the cat sat ", std::nullopt},
        {"suggestions made for another text", "the cat", "", "the ca", "cut", "the cat", swiped},
        {"with text selected", "the cat", "dog", "the cat", "cut", "the catdog", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeyboardStateFixture fixture;
        KeyboardState& state = fixture.state;
        TextHost host;
        host.text.setText(c.before, c.selected);
        state.setSwipedWord(swiped);
        AutocompleteContext context;
        // The text given here is what the pick is checked against; a difference from the text
        // before the caret makes the suggestion stale.
        context.publish({suggestion(c.pick)}, c.computedFor);

        state.select(suggestion(c.pick), &host, context);

        EXPECT_EQ(host.text.text(), c.textAfter);
        EXPECT_EQ(state.swipedWord(), c.swipedAfter);
        // New suggestions are asked for even when the pick was refused, so that stale ones get
        // replaced.
        EXPECT_EQ(host.updatesAsked, 1);
    }
}

// One trailing space is enough to end the swipe, as is a selection or a client that reports no
// text, since then the committed text can't be confirmed.
TEST(KeyboardStateSelection, ASwipedWordStaysLiveOnlyWhileTheTextIsWhatItsCommitLeft) {
    const SwipedWord swiped{.word = "cat", .candidates = {"cat", "cut"}, .contextAfterCommit = "the cat"};
    const struct {
        const char* what;
        std::string before;
        std::string selected;
        bool reportsText;
        bool live;
    } cases[] = {
        {"unchanged", "the cat", "", true, true},
        {"typed on", "the cat ", "", true, false},
        {"text selected", "the cat", "x", true, false},
        {"the client gives no text", "the cat", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeyboardStateFixture fixture;
        InMemoryTextInputContext text;
        text.setText(c.before, c.selected);
        text.setReportsText(c.reportsText);
        fixture.state.setSwipedWord(swiped);

        // This call has to come first: asking for the live word is what makes the state drop one
        // that no longer matches, which the next check reads.
        EXPECT_EQ(fixture.state.liveSwipedWord(text).has_value(), c.live);
        EXPECT_EQ(fixture.state.swipedWord().has_value(), c.live) << "a swiped word no longer live is forgotten";
    }
}

}  // namespace
}  // namespace velk
