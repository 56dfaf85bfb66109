// The word suggestions over the built-in layout and the generated word tries, typing into an in-process
// client as the keystroke handler does, with the popup at the caret faked and the timers on a test clock.
#include "Server/WordSuggestions.hpp"

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Gestures/SwipeDownShiftRelease.hpp"
#include "Core/Settings/LayoutChoice.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Suggestions/UnifiedAutocompleteProvider.hpp"
#include "Core/Suggestions/UserDictionary.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Platform/Foundation/SerialQueue.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Server/FakeCaretPopup.hpp"
#include "Server/KeystrokeHandler.hpp"
#include "Server/NoUserWords.hpp"
#include "Server/TestTextClient.hpp"
#include "Server/TypingMemories.hpp"
#include "support/GeneratedData.hpp"
#include "support/MainQueueDriver.hpp"
#include "support/TemporaryConfigHome.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {
namespace {

using testing::FakeCaretPopup;
using testing::TestTextClient;

// "the", "about" as it is often mistyped, and "about".
const std::string the = "\U0001045E", typedAbout = "\U00010469\U0001045A\U0001046D\U0001046B\U00010451",
                  about = "\U00010469\U0001045A\U0001046C\U00010451";
constexpr std::string_view secureInputNote = "Nothing suggested or corrected: secure input is on";

using testing::clearTypingMemories;
using testing::NoUserWords;
using testing::triesAreGenerated;

// Counts matches that do not overlap: the search resumes after the whole match, so "aa" is found
// once in "aaa". The text sought must not be empty, as the search moves on by its length.
std::size_t occurrences(std::string_view text, std::string_view of) {
    std::size_t count = 0;
    for (std::size_t at = text.find(of); at != std::string_view::npos; at = text.find(of, at + of.size())) {
        ++count;
    }
    return count;
}

// Members are built from top to bottom and destroyed in reverse, so their order matters: library
// needs folder and defaults, typing needs library, state needs the layout typing has selected, and
// suggestions, being last, goes before everything it was handed. The clock comes first because the
// callbacks of the others read it.
class WordSuggestionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        VELK_REQUIRE_GENERATED_DATA(triesAreGenerated(), "the word tries");
        clearTypingMemories();
        defaults.set("autoCorrection", true);
        suggestions.emplace(
            typing, state, popup, defaults, Timer::scheduled, [this] { return queue.now(); },
            [this] { return secure; });
        // Waits for the work already on the loading queue, then runs what was left for the main
        // queue, so that a test does not start in the middle of loading.
        UnifiedAutocompleteProvider::loadQueue().sync([] {});
        queue.runUntilIdle();
    }
    // Runs even if SetUp stopped early, when suggestions is still empty and the reset does
    // nothing. The memories belong to the process, so they are cleared here too, lest a rejected
    // correction reach the next test.
    void TearDown() override {
        suggestions.reset();
        clearTypingMemories();
    }

    // One physical key as the keystroke handler performs it: the key engine edits the key's context, which
    // is sent before the key ends.
    void press(const KeyModel& key) {
        ClientTextContext& context = suggestions->beginKey(client, 0);
        suggestions->keyActions().handleRelease(key, SwipeDownShiftRelease::none, false, queue.now());
        context.send(false);
        suggestions->endKey();
    }
    void type(const std::string& text) {
        press(KeyModel({.identifier = "physical", .primaryLabel = text, .output = text}));
    }
    void space() { press(KeystrokeHandler::spaceKey()); }

    [[nodiscard]] std::optional<std::string> textBeforeCaret() {
        return ClientTextContext(client, WordSuggestions::contextLength).documentContextBeforeInput();
    }

    // Moves the clock on in small steps for that long; the times, from now, at which the client was asked
    // for its selection.
    std::vector<double> readTimes(double duration) {
        const double start = queue.now();
        std::vector<double> times;
        for (std::size_t queries = client.selectionQueries(); queue.now() - start < duration;) {
            // A read is dated at the end of the step it fell in, up to 0.01 seconds late, and
            // several reads within one step give one time.
            queue.advance(0.01);
            if (client.selectionQueries() != queries) {
                queries = client.selectionQueries();
                times.push_back(queue.now() - start);
            }
        }
        return times;
    }

    testing::MainQueueDriver queue;
    testing::TemporaryDirectory folder;
    UserDefaults defaults{folder.path() / "defaults.json"};
    CustomLayoutLibrary library{folder.path() / "Layouts", defaults};
    KeystrokeHandler typing{LayoutChoice::template_(UserSettings::KeyboardLayout::igc), library};
    std::shared_ptr<KeyboardState> state = std::make_shared<KeyboardState>(
        typing.selected(), std::make_shared<NoUserWords>(), [this] { return queue.now(); }, Timer::scheduled);
    TestTextClient client{[this] { return queue.now(); }};
    FakeCaretPopup popup;
    bool secure = false;
    std::optional<WordSuggestions> suggestions;
};

// The tolerance is one clock step of 0.01 seconds and a little for rounding. A different number of
// times ends the comparison at once, which keeps the index within both lists.
void expectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 0.011) << "step " << i;
    }
}

TEST_F(WordSuggestionsTest, ACorrectionAtSpaceOffersToTakeItBackAndTakingItBackRestoresTheTypedWord) {
    client.setText(the + " " + typedAbout);
    space();
    EXPECT_EQ(client.document(), the + " " + about + " ");
    ASSERT_TRUE(suggestions->corrected());
    EXPECT_EQ(suggestions->corrected()->typed, typedAbout);

    queue.advance(0.049);
    EXPECT_FALSE(popup.shown);
    queue.advance(0.002);
    ASSERT_TRUE(popup.shown);
    EXPECT_EQ(popup.shown->typed, typedAbout);
    // The corrected word's first letter: after three units, two wide, on the caret line.
    EXPECT_EQ(popup.shown->anchor,
              (Rect{3 * TestTextClient::unitWidth, TestTextClient::lineY, 2 * TestTextClient::unitWidth, 20}));

    // Only the word is put back; the space that set off the correction stays.
    popup.takeBack();
    EXPECT_EQ(client.document(), the + " " + typedAbout + " ");
    EXPECT_FALSE(popup.shown);
    EXPECT_FALSE(suggestions->corrected());
    queue.advance(2);
    EXPECT_EQ(popup.attempts, 1) << "nothing more is offered";

    // The rejection is remembered apart from the text, so the same words in a replaced document
    // are left as typed.
    client.setText(the + " " + typedAbout);
    space();
    EXPECT_EQ(client.document(), the + " " + typedAbout + " ") << "the correction taken back is not made again";
}

// Attempts come 0.05, 0.15, 0.30 and 0.50 seconds after the key and end with the first that shows
// the popup. With a rectangle only from 0.1 on, the attempt at 0.05 finds a line height of 0 and
// the one at 0.15 succeeds, so two are expected. A refusal by the popup counts as a failed attempt
// in the same way, and after the fourth the offer is given up.
TEST_F(WordSuggestionsTest, TheTakeBackIsTriedAgainUntilTheRectangleIsKnownAndThePopupShowsIt) {
    struct Case {
        const char* name;
        std::optional<double> anchorFrom;  // seconds after the key; none: never
        std::optional<double> acceptedFrom;
        std::vector<double> attempts;
        bool isShown;
    };
    const Case cases[] = {
        {"at once", 0, 0, {0.05}, true},
        {"a rectangle by the second attempt", 0.1, 0, {0.05, 0.15}, true},
        {"by the third", 0.2, 0, {0.05, 0.15, 0.30}, true},
        {"by the last", 0.4, 0, {0.05, 0.15, 0.30, 0.50}, true},
        {"never a rectangle", std::nullopt, 0, {0.05, 0.15, 0.30, 0.50}, false},
        {"the popup refusing the first two", 0, 0.2, {0.05, 0.15, 0.30}, true},
        {"the popup refusing every one", 0, std::nullopt, {0.05, 0.15, 0.30, 0.50}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearTypingMemories();
        popup.clear();
        client.setText(the + " " + typedAbout);
        space();
        ASSERT_TRUE(suggestions->corrected());
        // Each attempt reads the client once.
        std::vector<double> attempts;
        std::size_t queries = client.selectionQueries();
        // Running to 0.8 seconds goes well past the last attempt at 0.50, so a fifth would be
        // noticed.
        for (double elapsed = 0; elapsed < 0.8; elapsed += 0.01) {
            client.setLineHeight(c.anchorFrom && elapsed >= *c.anchorFrom ? 20 : 0);
            popup.refuses = !c.acceptedFrom || elapsed < *c.acceptedFrom;
            queue.advance(0.01);
            if (client.selectionQueries() != queries) {
                queries = client.selectionQueries();
                attempts.push_back(elapsed + 0.01);
            }
        }
        expectTimes(attempts, c.attempts);
        EXPECT_EQ(popup.shown.has_value(), c.isShown);
        queue.advance(2);
    }
}

TEST_F(WordSuggestionsTest, AnotherKeyOrLosingTheClientCancelsTheOffer) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"another key", [this] { type(the); }},
        {"the client going away", [this] { suggestions->forgetClient(); }},
    };
    for (const auto& [name, interrupt] : cases) {
        SCOPED_TRACE(name);
        clearTypingMemories();
        popup.clear();
        client.setText(the + " " + typedAbout);
        space();
        // At 0.03 seconds the first attempt, due at 0.05, is still pending, so the interruption
        // has to cancel it.
        queue.advance(0.03);
        interrupt();
        EXPECT_FALSE(suggestions->corrected());
        // Two seconds also outlast the one-second pause before spellings are offered, so zero
        // attempts rules out that offer as well.
        queue.advance(2);
        EXPECT_EQ(popup.attempts, 0);
    }
}

TEST_F(WordSuggestionsTest, APauseAfterAnUnknownWordOffersOtherSpellingsBeforeTheCaret) {
    // A Shavian letter takes four bytes in UTF-8 and two units in UTF-16. The cut at byte 16
    // leaves the fifth and last letter to be typed as a key, from which the pause is counted. The
    // whole text then has 2 + 1 + 10 = 13 units, which gives the anchor below.
    client.setText(the + " " + typedAbout.substr(0, 16));
    type(typedAbout.substr(16));
    ASSERT_EQ(client.document(), the + " " + typedAbout);
    queue.advance(0.99);
    EXPECT_EQ(popup.attempts, 0);
    queue.advance(0.02);
    ASSERT_TRUE(popup.shown);
    // Copied, because choosing a spelling empties popup.shown and a reference into it would be
    // left dangling.
    const std::vector<AutocompleteSuggestion> spellings = popup.shown->spellings;
    ASSERT_GE(spellings.size(), 2U);
    EXPECT_EQ(spellings[0].text(), typedAbout);
    EXPECT_TRUE(spellings[0].isUnknownTypedWord());
    EXPECT_EQ(spellings[1].text(), about);
    // The last letter: two units wide, ending at the caret after thirteen units.
    EXPECT_EQ(popup.shown->anchor,
              (Rect{11 * TestTextClient::unitWidth, TestTextClient::lineY, 2 * TestTextClient::unitWidth, 20}));

    popup.choose(spellings[1]);
    EXPECT_EQ(client.document(), the + " " + about + " ");
    EXPECT_FALSE(popup.shown);
}

TEST_F(WordSuggestionsTest, NoSpellingsAreOfferedWhenThePauseEndsElsewhere) {
    // In the first case the word before the caret stays the same but stands three units further
    // on, so comparing the word alone would not notice the move.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"the caret moved", [this] { client.setText(the + " " + the + " " + typedAbout); }},
        {"text selected", [this] { client.setText(the + " " + typedAbout, the); }},
        {"corrections switched off", [this] { suggestions->setCorrectsWords(false); }},
        {"secure input on", [this] { secure = true; }},
        {"the client gone", [this] { suggestions->forgetClient(); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        popup.clear();
        secure = false;
        suggestions->setCorrectsWords(true);
        client.setText(the + " " + typedAbout.substr(0, 16));
        type(typedAbout.substr(16));
        // The change falls half way between the key and the moment the offer is due; the second
        // after it carries the clock to 1.5, past that moment.
        queue.advance(0.5);
        change();
        queue.advance(1);
        EXPECT_EQ(popup.attempts, 0);
    }
}

TEST_F(WordSuggestionsTest, TheStripIsReReadAfterEachKeyOnlyWhileShownAndRecomputedOnlyForNewText) {
    int published = 0;
    const Subscription counting =
        suggestions->offered().subscribeToSuggestions([&](const std::vector<AutocompleteSuggestion>&) { ++published; });
    client.setText(the + " ");
    type(the);
    EXPECT_TRUE(readTimes(0.6).empty()) << "hidden";
    EXPECT_EQ(published, 0);
    queue.advance(1);

    suggestions->setShown(true);
    expectTimes(readTimes(0.6), {0.05, 0.15, 0.30, 0.50});
    EXPECT_EQ(published, 2) << "marked stale, then computed once";
    EXPECT_EQ(suggestions->offered().computedForContextBeforeInput(), textBeforeCaret());
    EXPECT_FALSE(suggestions->offered().suggestions().empty());

    type(about.substr(0, 4));
    expectTimes(readTimes(0.6), {0.05, 0.15, 0.30, 0.50});
    // Four reads add two publications, not eight: one marks the old suggestions stale, one brings
    // the new ones, and reads that find the same text publish nothing.
    EXPECT_EQ(published, 4);
    EXPECT_EQ(suggestions->offered().computedForContextBeforeInput(), textBeforeCaret());

    client.setReportsLate(true);
    type(about.substr(4, 4));
    // The reads at 0.05 and 0.15 seconds fall before the client catches up and the one at 0.30
    // after it, so that read is the one that raises the count to 6.
    queue.advance(0.2);
    EXPECT_EQ(published, 5) << "only marked stale while the client shows the text before the key";
    client.catchUp();
    queue.advance(0.4);
    EXPECT_EQ(published, 6);
    EXPECT_EQ(suggestions->offered().computedForContextBeforeInput(), textBeforeCaret());

    suggestions->setShown(false);
    EXPECT_TRUE(suggestions->offered().suggestions().empty());
    type(the);
    EXPECT_TRUE(readTimes(0.6).empty());
}

TEST_F(WordSuggestionsTest, TwoPicksWithinTheDoubleClickIntervalInsertOnce) {
    client.setText(the + " ");
    type(about.substr(0, 4));
    const AutocompleteSuggestion pick(the, std::nullopt, false, std::nullopt, false, false);
    const auto pickAfter = [&](double seconds) {
        queue.advance(seconds);
        // The pick is published as computed for the text now before the caret, so each one is up
        // to date and only the time between picks decides.
        AutocompleteContext from;
        from.publish({pick}, textBeforeCaret());
        suggestions->insert(pick, from);
        return client.document();
    };
    EXPECT_EQ(pickAfter(0), the + " " + the + " ");
    EXPECT_EQ(pickAfter(0.2), the + " " + the + " ") << "the second click of a double click";
    // This pick comes 0.45 seconds after the first but only 0.25 after the ignored one. If an
    // ignored pick restarted the interval, steady quick clicking could go on being ignored.
    EXPECT_EQ(pickAfter(0.25), the + " " + the + " " + the + " ") << "timed from the last pick inserted";
}

TEST_F(WordSuggestionsTest, WithoutCorrectionsKeysReadLittleAndNothingIsCorrectedOrOffered) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"secure input", [this] { secure = true; }},
        {"corrections off", [this] { suggestions->setCorrectsWords(false); }},
    };
    std::string prefix;
    for (int i = 0; i < 20; ++i) {
        prefix += the + " ";
    }
    for (const auto& [name, turnOff] : cases) {
        SCOPED_TRACE(name);
        popup.clear();
        secure = false;
        suggestions->setCorrectsWords(true);
        turnOff();
        client.setText(prefix + typedAbout);
        const std::size_t queries = client.textQueries().size();
        // The key is spelled out instead of calling space(), because mayCorrectWord has to be
        // asked while the key is open.
        ClientTextContext& context = suggestions->beginKey(client, 0);
        EXPECT_FALSE(suggestions->mayCorrectWord());
        suggestions->keyActions().handleRelease(KeystrokeHandler::spaceKey(), SwipeDownShiftRelease::none, false,
                                                queue.now());
        context.send(false);
        suggestions->endKey();
        ASSERT_GT(client.textQueries().size(), queries);
        // The count taken before the key is the index of the first query the key makes; the
        // assertion above ensures that there is one.
        EXPECT_EQ(client.textQueries()[queries].length, WordSuggestions::shortContextLength);
        EXPECT_EQ(client.document(), prefix + typedAbout + " ");

        client.setText(prefix + typedAbout.substr(0, 16));
        type(typedAbout.substr(16));
        EXPECT_TRUE(readTimes(2).empty()) << "the field is not read after the key";
        EXPECT_EQ(popup.attempts, 0);
    }
}

TEST_F(WordSuggestionsTest, SecureInputEmptiesTheStripAndIsLoggedOnceEachTimeItComesOn) {
    suggestions->setShown(true);
    client.setText(the + " ");
    type(the);
    queue.advance(0.6);
    ASSERT_FALSE(suggestions->offered().suggestions().empty());

    ::testing::internal::CaptureStderr();
    secure = true;
    type(the);
    EXPECT_TRUE(readTimes(0.6).empty()) << "the field is not read after the key";
    EXPECT_TRUE(suggestions->offered().suggestions().empty());
    type(the);
    queue.advance(0.6);
    // Two keys were typed under secure input, yet the note appears once. Fetching the output also
    // ends the capture, so the next stretch is counted by itself.
    EXPECT_EQ(occurrences(::testing::internal::GetCapturedStderr(), secureInputNote), 1U);

    secure = false;
    // The suggestions learn of secure input only by asking, so a key is typed while it is off
    // before it comes on again.
    type(the);
    queue.advance(0.6);
    EXPECT_FALSE(suggestions->offered().suggestions().empty());
    ::testing::internal::CaptureStderr();
    secure = true;
    type(the);
    queue.advance(0.6);
    EXPECT_EQ(occurrences(::testing::internal::GetCapturedStderr(), secureInputNote), 1U);
}

TEST_F(WordSuggestionsTest, EachKeyTypesLatinWhileCapsLockSelectsItElseShavian) {
    using Kind = keyboard::KeyboardType::Kind;
    struct Case {
        const char* name;
        bool capsLockSwitches;
        ModifierFlags modifiers;
        Kind expected;
    };
    const Case cases[] = {
        {"Caps Lock switching", true, Modifier::capsLock, Kind::qwerty},
        {"then without Caps Lock", true, 0, Kind::shavian},
        {"Caps Lock not switching", false, Modifier::capsLock | Modifier::shift, Kind::shavian},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserSettings::setCapsLockSwitchesToABC(c.capsLockSwitches);
        // Beginning the key is enough to choose the keyboard from the setting and the flags
        // together; the context is dropped because nothing is typed.
        static_cast<void>(suggestions->beginKey(client, c.modifiers));
        suggestions->endKey();
        EXPECT_EQ(state->currentKeyboardType().kind(), c.expected);
    }
    // The setting lives outside the fixture, so it is put back for tests that run later in the
    // same process.
    UserSettings::setCapsLockSwitchesToABC(false);
}

TEST_F(WordSuggestionsTest, EditsOutsideAKeyNeedAClientAndNoOpenKey) {
    const KeyModel letter({.identifier = "physical", .primaryLabel = the, .output = the});
    const auto click = [&] {
        suggestions->perform(
            [&] { suggestions->keyActions().handleRelease(letter, SwipeDownShiftRelease::none, false, queue.now()); });
    };
    client.setText(the + " ");
    click();
    EXPECT_EQ(client.document(), the + " ") << "no client yet";

    type(the);
    click();
    EXPECT_EQ(client.document(), the + " " + the + the);
    EXPECT_EQ(state->precedingCharacter(), the);

    // An edit from outside is dropped while a key is open, not put off: the text is still the same
    // once the key has been sent and ended.
    ClientTextContext& context = suggestions->beginKey(client, 0);
    click();
    context.send(false);
    suggestions->endKey();
    EXPECT_EQ(client.document(), the + " " + the + the) << "not while a key is open";
}

TEST_F(WordSuggestionsTest, AHeldDeleteRepeatsThroughTheKeyEngine) {
    client.setText(the + " " + about);
    for (const bool isRepeat : {false, true}) {
        // Each round deletes one whole letter of four bytes, so the 16 bytes of the word shrink to
        // 12 and then to 8. The pressed identifiers are checked in both rounds because a repeat,
        // too, must leave no key held down.
        ClientTextContext& context = suggestions->beginKey(client, 0);
        suggestions->press(KeystrokeHandler::deleteKey(), isRepeat);
        context.send(false);
        suggestions->endKey();
        EXPECT_TRUE(state->pressedKeyIdentifiers().empty());
    }
    EXPECT_EQ(client.document(), the + " " + about.substr(0, 8));
}

TEST_F(WordSuggestionsTest, OffersPendingWhenTheSuggestionsGoDoNothing) {
    client.setText(the + " " + typedAbout);
    suggestions->setShown(true);
    space();
    // The offer to take the correction back and the reads for the strip are both still scheduled
    // here, and their times pass within the two seconds below. Their timers must not reach the
    // suggestions that are gone.
    suggestions.reset();
    queue.advance(2);
    EXPECT_EQ(popup.attempts, 0);
}

}  // namespace
}  // namespace velk
