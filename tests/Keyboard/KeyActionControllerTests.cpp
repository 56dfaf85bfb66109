/*
 * Feeds key events (press, repeat, long press, drag, release) to a real KeyActionController and
 * checks what comes out: the text around the caret, the keyboard state, the calls to the host and
 * the haptic taps. A shared fixture joins the controller to an in-memory document, a recording
 * host and a keyboard state, and its tap helper sends the usual press and release pair. Typing
 * memories, feedback engines and user settings are reached through static calls and outlive a
 * single test, so the fixture clears the memories around every test. Loops over cases reset
 * whatever would carry over from one case to the next. Times are passed in or taken from the
 * fixture's queue, so no test waits for real time.
 */
#include "Keyboard/KeyActionController.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "Core/Suggestions/AutoCorrectionRevert.hpp"
#include "Core/Typing/BackspaceUndo.hpp"
#include "Core/Typing/LigatureFormation.hpp"
#include "Core/Typing/PunctuationSpacing.hpp"
#include "Keyboard/HapticEngine.hpp"
#include "Keyboard/KeyClicks.hpp"
#include "Keyboard/KeyHaptics.hpp"
#include "Keyboard/KeyboardStateFixture.hpp"
#include "support/InMemoryTextInputContext.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::KeyboardStateFixture;
using Kind = keyboard::KeyboardType::Kind;

// Initialising a namespace-scope variable registers the environment before main runs, as
// GoogleTest needs it before RUN_ALL_TESTS. GoogleTest owns the object from then on, so it must
// not be deleted here; the pointer is never read, hence maybe_unused.
[[maybe_unused]] const auto* const configHome = ::testing::AddGlobalTestEnvironment(new testing::TemporaryConfigHome);

// Letters of the Imperial Good Companion layout by their names: ado then roar forms array.
const std::string ado = "\U00010469", roar = "\U0001046E", array = "\U0001047C", peep = "\U00010450",
                  ifLetter = "\U00010466", kick = "\U00010452", kickVariant = "\U00010452\uFE00";

// A host that records what it is told and offers one caret word with an automatic correction.
class RecordingHost final : public KeyboardHost {
public:
    explicit RecordingHost(InMemoryTextInputContext& context) : context_(context) {}

    TextInputContext& document() override { return context_; }
    bool hasFullAccess() const override { return false; }
    // Offers a correction only while the text before the caret ends in "wrd". For "the wrd" the
    // text handed over as preceding the word is the first 7 - 3 = 4 characters, "the ". Once the
    // text ends in "word" there is no caret word any more, and giving back "wrd" makes the offer
    // reappear.
    std::optional<CaretWord> currentCaretWord() override {
        if (!context_.before().ends_with("wrd")) {
            return std::nullopt;
        }
        const AutocompleteSuggestion word("word", std::nullopt, true, std::nullopt, false, false);
        return CaretWord{"wrd", "", context_.before().substr(0, context_.before().size() - 3), {word}, 3};
    }
    bool mayCorrectWord() const override { return mayCorrect; }
    bool proposesAutoCapital() override { return proposesCapital; }
    void wordWasCorrected(const AppliedCorrection& correction) override { corrected.push_back(correction.correction); }
    void triggerAutocompleteUpdate() override { ++autocompleteUpdates; }
    void characterWasInserted() override { ++charactersInserted; }
    void checkAutoShift() override { ++autoShiftChecks; }
    void advanceToNextInputMode() override { calls.emplace_back("next input mode"); }
    void hideKeyboard() override { calls.emplace_back("hide"); }

    // Both permissions start out false, so a test sees corrections or a proposed capital only
    // after it sets the flag itself.
    bool mayCorrect = false;
    bool proposesCapital = false;
    std::vector<std::string> corrected;
    std::vector<std::string> calls;
    int autocompleteUpdates = 0;
    int charactersInserted = 0;
    int autoShiftChecks = 0;

private:
    // Held by reference, so the document must outlive the host; the fixture sees to that by
    // declaring the document first.
    InMemoryTextInputContext& context_;
};

// Counts every impact whatever its style and strength, so the tests decide whether there was
// feedback, not how it felt.
class CountingHapticEngine final : public HapticEngine {
public:
    void impact(HapticStyle, double) override { ++taps; }
    int taps = 0;
};

// The process-wide typing memories are emptied around every test.
void clearTypingMemories() {
    // These memories are static state, not members of the fixture, so a new fixture alone would
    // not empty them. The last call also takes away the ligature table: code that wants ligatures
    // has to configure them again after calling this function.
    AutoCorrectionRevert::recordRejection({}, {});
    AutoCorrectionRevert::reset();
    PunctuationSpacing::resetState();
    BackspaceUndo::resetState();
    LigatureFormation::configure(std::nullopt);
}

// Member order matters here. The controller and the host point into members declared above them,
// and since members are destroyed in reverse order, those targets are still alive when the
// controller goes away.
class KeyActionControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearTypingMemories();
        KeyClicks::setEngine(nullptr);
        // Has to follow clearTypingMemories, which has just configured no ligatures at all.
        LigatureFormation::configure(fixture.state.layout().ligatures);
        fixture.state.publish({.keyboardWidth = 390, .unitKeyWidth = 30, .unitKeyHeight = 42});
        fixture.state.setDisplayShortDimension(390);
    }
    void TearDown() override { clearTypingMemories(); }

    // The current layer's key with the identifier; a missing key fails the test.
    KeyModel key(const std::string& identifier) {
        std::optional<KeyModel> found = fixture.state.currentLayer().key(identifier);
        EXPECT_TRUE(found) << identifier;
        return found ? *found : KeyModel({.identifier = identifier, .primaryLabel = identifier});
    }

    // A tap: press, then release at the time given.
    void tap(const KeyModel& pressed, double at = 0) {
        controller.handlePress(pressed);
        controller.handleRelease(pressed, SwipeDownShiftRelease::none, false, at);
    }
    void tap(const std::string& identifier, double at = 0) { tap(key(identifier), at); }

    KeyboardStateFixture fixture;
    InMemoryTextInputContext context;
    std::shared_ptr<RecordingHost> hostOwner = std::make_shared<RecordingHost>(context);
    RecordingHost& host = *hostOwner;
    bool hasDocument = true;
    // The shared_ptr is built from an empty owner and the address of the state, so it points at
    // the state without owning it and never deletes it. The two lambdas are asked anew whenever
    // the controller calls them, which lets a test withdraw the document through hasDocument after
    // construction.
    KeyActionController controller{std::shared_ptr<KeyboardState>(std::shared_ptr<void>(), &fixture.state),
                                   [this]() -> TypingHost* { return &host; },
                                   [this]() -> TextInputContext* { return hasDocument ? &context : nullptr; }};
};

// Tapping ado and roar leaves the single letter array. The first delete then gives back ado and
// roar as two letters, and with that undo spent the second delete removes roar like any other
// letter, leaving ado. The insertion count stays at 1 throughout, from the moment the ligature
// formed.
TEST_F(KeyActionControllerTest, LettersTypeAndJoinIntoTheLayoutsLigatures) {
    struct Case {
        const char* name;
        std::string before;
        std::vector<std::string> keys;
        std::string expected;
        int charactersInserted;  // the host hears of formed ligatures only
    };
    const Case cases[] = {
        {"letters", "", {peep, ifLetter}, peep + ifLetter, 0},
        {"ado and roar form array", "", {ado, roar}, array, 1},
        {"after a space no ligature forms", ado + " ", {roar}, ado + " " + roar, 0},
        {"a backspace splits a formed ligature", "", {ado, roar, "delete"}, ado + roar, 1},
        {"a second backspace deletes the second letter", "", {ado, roar, "delete", "delete"}, ado, 1},
        {"punctuation after a word", peep, {"."}, peep + ".", 0},
    };
    for (const Case& c : cases) {
        // Without this a ligature formed in one case could still be undone by a delete in the
        // next. It also drops the ligature table, hence the configure call right after it.
        clearTypingMemories();
        LigatureFormation::configure(fixture.state.layout().ligatures);
        context.setText(c.before);
        host.charactersInserted = 0;
        for (const std::string& identifier : c.keys) {
            tap(identifier);
        }
        EXPECT_EQ(context.before(), c.expected) << c.name;
        EXPECT_EQ(host.charactersInserted, c.charactersInserted) << c.name;
    }
}

// In the second case the suppressor keeps the first ado and roar apart, but the later ado and roar
// join again, giving ado, roar, array: the hold lasts for one letter and does not stay on.
TEST_F(KeyActionControllerTest, TheSuppressorKeepsTheNextLetterApart) {
    // The shifted roar carries its own suppressor; a key typing the suppressor alone holds off the next letter.
    const KeyModel suppressor({.identifier = "suppress", .primaryLabel = "x", .output = "\u205E"});
    struct Case {
        const char* name;
        std::vector<KeyModel> keys;
        std::string expected;
    };
    const Case cases[] = {
        {"a lone suppressor types nothing and holds off one letter", {key(ado), suppressor, key(roar)}, ado + roar},
        {"only the next letter is held off",
         {key(ado), suppressor, key(roar), key(ado), key(roar)},
         ado + roar + array},
    };
    for (const Case& c : cases) {
        clearTypingMemories();
        LigatureFormation::configure(fixture.state.layout().ligatures);
        context.setText("");
        for (const KeyModel& k : c.keys) {
            tap(k);
        }
        EXPECT_EQ(context.before(), c.expected) << c.name;
    }
    // The letter after the suppressor must use the flag up; left set, it would hold off a ligature
    // in later typing.
    EXPECT_FALSE(fixture.state.suppressesNextLigature());
}

// The undo happens in steps: the first delete takes the space, "the word " to "the word", the
// second swaps the correction back, "the wrd", and the third is an ordinary delete, "the wr". The
// last step shows that a correction is undone once and does not get in the way of further
// deleting.
TEST_F(KeyActionControllerTest, ABackspaceAfterACorrectionFirstTakesTheSpaceThenGivesBackTheWord) {
    UserSettings::setBackspaceUndoesCorrection(true);
    host.mayCorrect = true;
    context.setText("the wrd");
    tap("space");
    EXPECT_EQ(context.before(), "the word ");
    EXPECT_EQ(host.corrected, std::vector<std::string>{"word"});
    tap("delete");
    EXPECT_EQ(context.before(), "the word");
    tap("delete");
    EXPECT_EQ(context.before(), "the wrd");
    tap("delete");
    EXPECT_EQ(context.before(), "the wr");
}

// The separator is typed in either case; the host's permission decides only whether "wrd" is
// replaced before it. The line break or tab must follow the corrected word, not land inside it.
TEST_F(KeyActionControllerTest, WordSeparatorsApplyTheCorrectionOnlyWhereTheHostAllowsIt) {
    struct Case {
        const char* name;
        std::string identifier;
        bool mayCorrect;
        std::string expected;
    };
    const Case cases[] = {
        {"space corrects", "space", true, "the word "},
        {"return corrects", "return", true, "the word\n"},
        {"tab corrects", "tab", true, "the word\t"},
        {"space without leave", "space", false, "the wrd "},
        {"return without leave", "return", false, "the wrd\n"},
    };
    for (const Case& c : cases) {
        clearTypingMemories();
        host.mayCorrect = c.mayCorrect;
        context.setText("the wrd");
        // Built by hand, so the key need not exist in the current layer. Its label is the
        // identifier, such as "return", yet "\n" is expected in the text, so the label must not be
        // what gets typed.
        tap(KeyModel({.identifier = c.identifier, .primaryLabel = c.identifier, .keyType = KeyType::special}));
        EXPECT_EQ(context.before(), c.expected) << c.name;
    }
}

// Starts with four letters. The press and two repeats leave two, and the release must not take a
// third, although a delete that was merely tapped does act by the end of its release.
TEST_F(KeyActionControllerTest, DeleteRepeatsWhileHeldAndDeletesNothingMoreAtTheRelease) {
    const KeyModel del = key("delete");
    context.setText(peep + ifLetter + peep + ifLetter);
    controller.handleRepeat(del);
    EXPECT_EQ(context.before(), peep + ifLetter + peep + ifLetter) << "not held, no repeat";

    // A repeat is honoured only while the key is among the pressed ones; the call above, made
    // before this insertion, left the text untouched.
    fixture.state.modifyPressedKeyIdentifiers([](std::set<std::string>& keys) { keys.insert("delete"); });
    controller.handlePress(del);
    controller.handleRepeat(del);
    controller.handleRepeat(del);
    EXPECT_EQ(context.before(), peep + ifLetter);
    // The repeats may have asked for suggestions too, so the release is judged by the difference
    // from this count and not by the total.
    const int updates = host.autocompleteUpdates;
    controller.handleRelease(del, SwipeDownShiftRelease::none, true, 1);
    EXPECT_EQ(context.before(), peep + ifLetter);
    EXPECT_EQ(host.autocompleteUpdates, updates + 1);
    // A lower bound, so the test holds even if the controller checks more often than this.
    EXPECT_GE(host.autoShiftChecks, 3);
}

// The popup alone changes nothing: released without a drag, the key still types its own letter.
// The drag starts at (115, 70), inside the key's frame, and ends at (145, 10), above it, where the
// release picks the alternate, the same letter followed by U+FE00.
TEST_F(KeyActionControllerTest, ALongPressOffersTheAlternates) {
    struct Case {
        const char* name;
        std::optional<Size> drag;
        std::string expected;
    };
    const Case cases[] = {
        {"released without a choice", std::nullopt, kick},
        {"dragged onto the alternate", Size{30, -60}, kickVariant},
    };
    for (const Case& c : cases) {
        context.setText("");
        const KeyModel held = key(kick);
        controller.handlePress(held);
        controller.handleLongPress(held, Rect{100, 50, 30, 42});
        // Stops the test if no popup opened, since the drag and release below would then not be
        // testing a choice among alternates.
        ASSERT_TRUE(fixture.state.activePopup()) << c.name;
        if (c.drag) {
            SwipeDownShiftTouch touch;
            controller.handleDrag(held, *c.drag, Point{115, 70}, Point{115 + c.drag->width, 70 + c.drag->height}, 0.5,
                                  touch);
        }
        controller.handleRelease(held, SwipeDownShiftRelease::none, false, 1);
        EXPECT_EQ(context.before(), c.expected) << c.name;
        // Makes sure that the popup checked in the next case was opened by that case's own long
        // press.
        fixture.state.hidePopup();
    }
}

// A digit keeps the numbers layer so that several can be typed in a row, while a space is typed
// and then leads back to the letters, giving "1 ". The abc key makes the same switch without
// typing anything.
TEST_F(KeyActionControllerTest, LayerKeysSwitchAndSpaceLeavesTheNumbers) {
    tap("123");
    ASSERT_EQ(fixture.state.currentKeyboardType().kind(), Kind::numbers);
    tap("1");
    EXPECT_EQ(fixture.state.currentKeyboardType().kind(), Kind::numbers);
    tap("space");
    EXPECT_EQ(fixture.state.currentKeyboardType().kind(), Kind::shavian);
    EXPECT_EQ(context.before(), "1 ");

    tap("123");
    tap("abc");
    EXPECT_EQ(fixture.state.currentKeyboardType().kind(), Kind::shavian);
}

// The limit includes 0.3 s: taps at 2 and 2.3 lock, taps at 2 and 2.31 do not. In the third case
// the taps are just 0.1 s apart, but the letter at 2.05 breaks up the pair.
TEST_F(KeyActionControllerTest, TwoQuickShiftTapsEngageCapsLock) {
    struct Case {
        const char* name;
        double secondTapAt;
        bool letterBetween;
        bool capsLock;
    };
    const Case cases[] = {
        {"0.3 s apart", 2.3, false, true},
        {"0.31 s apart", 2.31, false, false},
        {"a letter between", 2.1, true, false},
    };
    for (const Case& c : cases) {
        fixture.state.setShiftKeyState(ShiftKeyState::base());
        tap("shift", 2);
        if (c.letterBetween) {
            tap(peep, 2.05);
        }
        tap("shift", c.secondTapAt);
        EXPECT_EQ(fixture.state.isCapsLock(), c.capsLock) << c.name;
        // Every case starts again at time 2, earlier than the previous case's last shift tap.
        // Resetting the state and tapping another key keeps that tap from pairing with the next
        // case's first one.
        fixture.state.setShiftKeyState(ShiftKeyState::base());
        tap("space");
    }
}

// A latched shift is meant for the next letter, so a space typed first must leave it in place; the
// letter then returns the state to base.
TEST_F(KeyActionControllerTest, SpaceKeepsALatchedShiftAndALetterUsesItUp) {
    fixture.state.setShiftKeyState(ShiftKeyState::latched());
    tap("space");
    EXPECT_EQ(fixture.state.shiftKeyState(), ShiftKeyState::latched());
    tap(peep);
    EXPECT_EQ(fixture.state.shiftKeyState(), ShiftKeyState::base());
}

// Only the document is withdrawn, and the host is still there. The letter is dropped with a
// message on the standard error stream, while the two keys that act on the host get through in the
// order they were tapped.
TEST_F(KeyActionControllerTest, KeysWithoutADocumentStillReachTheHost) {
    hasDocument = false;
    ::testing::internal::CaptureStderr();
    tap(peep);
    tap(KeyModel({.identifier = "Globe", .primaryLabel = "", .keyType = KeyType::special}));
    tap(KeyModel({.identifier = "dismiss", .primaryLabel = "", .keyType = KeyType::special}));
    tap("space");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(
                  "Keystroke dropped: the keyboard controller that owns this view is gone"),
              std::string::npos);
    EXPECT_EQ(context.before(), "");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"next input mode", "hide"}));
    EXPECT_EQ(host.autocompleteUpdates, 1) << "only the space asks for suggestions without a document";
}

// Checking the recorded edits as well as the text shows that no edit was attempted at all, not
// merely that the text ended up empty.
TEST_F(KeyActionControllerTest, AKeyTypingOnlyWhitespaceTypesNothing) {
    tap(KeyModel({.identifier = "blank", .primaryLabel = " ", .output = "  "}));
    EXPECT_EQ(context.before(), "");
    EXPECT_TRUE(context.edits().empty());
}

// Sends presses without releases, so the taps counted belong to the press itself and the text is
// still as set. For delete, a selection is enough to act on even when nothing stands before the
// caret.
TEST_F(KeyActionControllerTest, APressGivesFeedbackOnlyWhenTheKeyCanAct) {
    const auto engine = std::make_shared<CountingHapticEngine>();
    KeyHaptics::setEngine(engine);
    UserSettings::setHapticFeedback(true);
    ReturnKeyFace disabled = ReturnKeyFace::standard;
    disabled.isEnabled = false;
    struct Case {
        const char* name;
        std::string before, selected;
        std::string identifier;
        bool returnEnabled;
        int taps;
    };
    const Case cases[] = {
        {"delete in an empty field", "", "", "delete", true, 0},
        {"delete with text before the caret", peep, "", "delete", true, 1},
        {"delete with only a selection", "", peep, "delete", true, 1},
        {"a letter", "", "", peep, true, 1},
        {"a disabled return key", "", "", "return", false, 0},
    };
    for (const Case& c : cases) {
        context.setText(c.before, c.selected);
        fixture.state.setReturnKeyFace(c.returnEnabled ? ReturnKeyFace::standard : disabled);
        // The engine is shared by all cases, so the count starts from zero for each.
        engine->taps = 0;
        controller.handlePress(KeyModel({.identifier = c.identifier, .primaryLabel = c.identifier}));
        EXPECT_EQ(engine->taps, c.taps) << c.name;
    }
    // The setting and the engine are not tied to this fixture; put back here, they cause no
    // feedback in later tests.
    UserSettings::setHapticFeedback(false);
    KeyHaptics::setEngine(nullptr);
}

// With a capital proposed, the shift tap means "no capital": the state records the refusal and
// does not become shifted. Delete leaves the refusal standing, so correcting a slip does not bring
// the capital back, and the next letter ends it.
TEST_F(KeyActionControllerTest, ShiftTurnsDownTheProposedCapitalUntilTheNextKeyOtherThanDelete) {
    host.proposesCapital = true;
    // The state is given the host through its owning pointer, which is why the fixture keeps the
    // host in a shared_ptr as well as a reference.
    fixture.state.setPresentingHost(hostOwner);
    context.setText(peep + ifLetter);
    tap("shift", 1);
    EXPECT_TRUE(fixture.state.didOverrideAutoCapitalization());
    EXPECT_FALSE(fixture.state.isShifted());
    tap("delete");
    EXPECT_TRUE(fixture.state.didOverrideAutoCapitalization());
    tap(peep);
    EXPECT_FALSE(fixture.state.didOverrideAutoCapitalization());
}

// With "a " before the swiped word, delete leaves "a " when whole words are deleted and removes
// one letter otherwise. In the last case the typed letter is set off by a space of its own, so
// delete takes just that letter and the space after the word remains.
TEST_F(KeyActionControllerTest, ASwipedWordIsDeletedWholeAndForgottenByTheNextKey) {
    const std::string word = peep + ifLetter + peep;
    struct Case {
        const char* name;
        bool byWord;
        std::string typed;  // a key after the swipe, before delete; empty for none
        std::string expected;
    };
    const Case cases[] = {
        {"delete takes the whole word", true, "", "a "},
        {"only while the setting is on", false, "", "a " + peep + ifLetter},
        // A letter right after the swiped word starts a word of its own, and the swipe is forgotten.
        {"a letter after the word", true, peep, "a " + word + " "},
    };
    for (const Case& c : cases) {
        UserSettings::setDeleteSlideToTypeByWord(c.byWord);
        context.setText("a " + word);
        // The swipe is recorded together with the full text before the caret, the word included,
        // so it must be made after setText.
        fixture.state.setSwipedWord(SwipedWord::make(word, {word}, context.before()));
        if (!c.typed.empty()) {
            tap(c.typed);
        }
        tap("delete");
        EXPECT_EQ(context.before(), c.expected) << c.name;
        EXPECT_FALSE(fixture.state.swipedWord()) << c.name;
    }
    UserSettings::setDeleteSlideToTypeByWord(false);
}

// The slide face needs both conditions; if either is missing, the release types the key's normal
// output. The progress shown for the key has to be gone after the release in all three cases, or
// the key would keep its half-slid look.
TEST_F(KeyActionControllerTest, ALongEnoughSwipeDownTypesTheSlideFace) {
    const KeyModel slides({.identifier = "a", .primaryLabel = "a", .secondaryLabel = "b", .slideOutput = "b"});
    struct Case {
        const char* name;
        SwipeDownShiftRelease release;
        std::string expected;
    };
    const Case cases[] = {
        {"armed and long enough", {.armed = true, .lastedLongEnough = true}, "b"},
        {"armed too briefly", {.armed = true, .lastedLongEnough = false}, "a"},
        {"not armed", SwipeDownShiftRelease::none, "a"},
    };
    for (const Case& c : cases) {
        context.setText("");
        controller.handlePress(slides);
        controller.handleRelease(slides, c.release, false, 1);
        EXPECT_EQ(context.before(), c.expected) << c.name;
        EXPECT_FALSE(fixture.state.swipeDownProgressByKey().contains("a")) << c.name;
    }
}

// Shavian letters, two UTF-16 units each, so a caret moved by units rather than clusters breaks the text.
std::string letters(int count) {
    const std::string alphabet[] = {peep, ifLetter, kick, ado, roar};
    std::string text;
    for (int index = 0; index < count; ++index) {
        // The sequence repeats every five letters, so a shorter result is always the beginning of
        // a longer one. Each letter takes four bytes in UTF-8: letters(20) is 80 bytes, and
        // cutting letters(40) there falls exactly between two letters.
        text += alphabet[index % 5];
    }
    return text;
}

TEST_F(KeyActionControllerTest, TheSpaceBarHeldDownMovesTheCaretAndThenTypesNoSpace) {
    const KeyModel space = key("space");
    ASSERT_EQ(space.keyType(), KeyType::space);
    struct Drag {
        Point finger;
        double after;  // seconds after the previous event
    };
    struct Case {
        const char* name;
        bool longPress;
        std::vector<Drag> drags;  // from (100, 100)
        int clusters;             // towards the end of the text
        bool typesSpace;
    };
    // The followed point trails the finger by 1 pt; one cluster per 6 pt of travel at gain 1.
    const Case cases[] = {
        {"held without a drag", true, {}, 0, true},
        {"a drag too short to move the caret", true, {{{105.9, 100}, 0.1}}, 0, true},
        {"a drag right", true, {{{114, 100}, 0.1}}, 2, false},
        {"a drag left", true, {{{86, 100}, 0.1}}, -2, false},
        // The second event, 0.01 s after the first at 2900 pt/s, has a gain of 2.23.
        {"a fast drag goes further", true, {{{71, 100}, 0.1}, {{42, 100}, 0.01}}, -15, false},
        {"a drag without the long press", false, {{{114, 100}, 0.1}}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearTypingMemories();
        // The caret sits after letter 20 of 40 with nothing selected, which leaves room for every
        // case, the furthest being 15 clusters to the left.
        context.setText(letters(20), "", letters(40).substr(letters(20).size()));
        fixture.state.setSwipedWord(SwipedWord::make(peep, {peep}, "elsewhere"));
        controller.handlePress(space);
        if (c.longPress) {
            controller.handleLongPress(space, Rect{100, 150, 150, 42});
            EXPECT_TRUE(fixture.state.isSpacebarTrackpadActive());
        }
        SwipeDownShiftTouch touch;
        for (const Drag& drag : c.drags) {
            // The clock must advance before the drag is delivered, since the gain depends on
            // speed, the distance travelled over the time since the previous event.
            fixture.queue.advance(drag.after);
            controller.handleDrag(space, Size{drag.finger.x - 100, drag.finger.y - 100}, Point{100, 100}, drag.finger,
                                  1, touch);
        }
        controller.handleRelease(space, SwipeDownShiftRelease::none, false, fixture.queue.now());

        EXPECT_EQ(context.before(), letters(20 + c.clusters) + (c.typesSpace ? " " : ""));
        // Comparing the whole text as well proves that the caret moved across the letters without
        // losing or changing any of them.
        EXPECT_EQ(context.text(), letters(20 + c.clusters) + (c.typesSpace ? " " : "") +
                                      letters(40).substr(letters(20 + c.clusters).size()));
        EXPECT_FALSE(fixture.state.isSpacebarTrackpadActive());
        EXPECT_FALSE(fixture.state.swipedWord()) << "the space bar forgets the swiped word either way";
    }
}

// The key is a plain toggle: one tap locks and the next unlocks, with no double tap and no timing
// involved, as both taps carry the same time, 0.
TEST_F(KeyActionControllerTest, TheCapsLockKeyTogglesCapsLockWhereItSwitchesNoLayer) {
    const KeyModel capsLock({.identifier = "CapsLock", .primaryLabel = "", .keyType = KeyType::special});
    tap(capsLock);
    EXPECT_TRUE(fixture.state.isCapsLock());
    tap(capsLock);
    EXPECT_FALSE(fixture.state.isCapsLock());
}

}  // namespace
}  // namespace velk
