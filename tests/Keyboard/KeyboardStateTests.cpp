/*
 * Exercises the keyboard's shared state: which layer shows, how shift and automatic capitals
 * choose the key faces, which layout is loaded, and what is drawn over the keys during a touch.
 * The tests send the requests a keyboard view or a key would make and read the resulting state,
 * without drawing anything. Time moves only when a test advances the fixture's queue, so delays
 * are checked at exact moments. Popups and previews depend on a measured keyboard, and several
 * results depend on user settings that outlive a fixture and are put back at the end.
 */
#include "Keyboard/KeyboardState.hpp"

#include "Core/Gestures/ShiftKeyState.hpp"
#include "Core/Keys/KeyModel.hpp"
#include "Core/Settings/LayoutChoice.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Suggestions/AutocompleteContext.hpp"
#include "Keyboard/KeyboardHost.hpp"
#include "Keyboard/KeyboardStateFixture.hpp"
#include "Keyboard/SpacebarTrackpadSession.hpp"
#include "Keyboard/SwipeStrip.hpp"
#include "Keyboard/WordLookupActions.hpp"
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
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;
using Kind = keyboard::KeyboardType::Kind;
using Layout = UserSettings::KeyboardLayout;

// A letter key with a shift face, and its frame on a measured keyboard.
KeyModel letterKey(std::string identifier = "a", std::string shifted = "A") {
    return KeyModel({.identifier = identifier, .primaryLabel = identifier, .shiftedOutput = std::move(shifted)});
}
// Has the size of one unit key as measure() publishes it, 30 by 42.
const Rect keyFrame{100, 50, 30, 42};

// A popup is refused until the key sizes are known, so tests that open one call this first. The
// short side of 390 counts as a small display, on which character previews may show.
void measure(KeyboardState& state) {
    state.publish({.keyboardWidth = 390, .unitKeyWidth = 30, .unitKeyHeight = 42});
    state.setDisplayShortDimension(390);
}

// What a request names, by kind: the loaded Shavian layout's layer, the numbers or the Latin one.
enum class Layer { shavian, numbers, qwerty };

// Drops which Shavian layout is meant, so that one table can serve them all; a test that cares
// compares the full type as well. No type gives no layer.
std::optional<Layer> layerOf(const std::optional<keyboard::KeyboardType>& type) {
    if (!type) {
        return std::nullopt;
    }
    switch (type->kind()) {
        case Kind::shavian:
            return Layer::shavian;
        case Kind::numbers:
            return Layer::numbers;
        case Kind::qwerty:
            return Layer::qwerty;
    }
    return std::nullopt;
}

TEST(KeyboardStateLayers, SwitchRequestsOnEveryBuiltInLayout) {
    struct Case {
        const char* what;
        std::vector<std::optional<std::string>> before;  // requests made from the Shavian layer first
        // An empty name and no name both ask to return to the remembered layer.
        std::optional<std::string> request;
        Layer shows;
        // The layer numbers were entered from. Returning does not clear it: after "qwerty",
        // "numbers" and a return, Latin shows and is still the one remembered.
        std::optional<Layer> remembered;
        // False for the requests that are refused, which must leave shift as it was. Asking for
        // the layer already on show is not a refusal and does reset it.
        bool resetsShift;
    };
    // Asking for another script while on numbers goes by the remembered layer: numbers entered
    // from Latin lead to Shavian, and numbers entered from Shavian lead to Latin.
    const std::vector<Case> cases = {
        {"numbers from Shavian", {}, "numbers", Layer::numbers, Layer::shavian, true},
        {"numbers from Latin", {"qwerty"}, "numbers", Layer::numbers, Layer::qwerty, true},
        {"numbers again keeps the first", {"numbers"}, "numbers", Layer::numbers, Layer::shavian, true},
        {"Latin", {}, "qwerty", Layer::qwerty, std::nullopt, true},
        {"Shavian from Latin", {"qwerty"}, "main", Layer::shavian, std::nullopt, true},
        {"Shavian again", {}, "main", Layer::shavian, std::nullopt, true},
        {"other script from Shavian", {}, "other-script", Layer::qwerty, std::nullopt, true},
        {"other script from Latin", {"qwerty"}, "other-script", Layer::shavian, std::nullopt, true},
        {"other script on numbers from Latin",
         {"qwerty", "numbers"},
         "other-script",
         Layer::shavian,
         Layer::qwerty,
         true},
        {"other script on numbers from Shavian", {"numbers"}, "other-script", Layer::qwerty, Layer::shavian, true},
        {"return by empty name", {"numbers"}, "", Layer::shavian, Layer::shavian, true},
        {"return by no name", {"qwerty", "numbers"}, std::nullopt, Layer::qwerty, Layer::qwerty, true},
        {"Shavian from numbers keeps the remembered",
         {"qwerty", "numbers"},
         "main",
         Layer::shavian,
         Layer::qwerty,
         true},
        {"names are matched with their case", {"qwerty"}, "Main", Layer::qwerty, std::nullopt, false},
        {"unknown name", {}, "emoji", Layer::shavian, std::nullopt, false},
        {"return with nowhere to go", {}, "", Layer::shavian, std::nullopt, false},
        {"return from Latin with nowhere to go", {"qwerty"}, std::nullopt, Layer::qwerty, std::nullopt, false},
    };
    for (const Layout layout : UserSettings::allKeyboardLayouts) {
        KeyboardStateFixture fixture(layout);
        KeyboardState& state = fixture.state;
        const LayoutChoice choice = LayoutChoice::template_(layout);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(rawValue(layout)) + ": " + c.what);
            // All cases of a layout share one state, so each starts by going back to Shavian and
            // then forgetting the remembered layer. In this order the state is never on numbers
            // with nothing remembered, which it treats as impossible.
            state.switchKeyboard(keyboard::KeyboardType::shavian(choice));
            state.setPreviousLayer(std::nullopt);
            for (const auto& request : c.before) {
                state.switchLayer(request);
            }
            // A latch makes a reset visible. It is set after the preparing requests, as those
            // would reset it themselves.
            state.setShiftKeyState(ShiftKeyState::latched());
            // Refused requests log an error to stderr, which is swallowed here. Each capture has
            // to be ended before the next begins, because GoogleTest allows one at a time.
            CaptureStderr();
            state.switchLayer(c.request);
            static_cast<void>(GetCapturedStderr());

            EXPECT_EQ(layerOf(state.currentKeyboardType()), c.shows);
            EXPECT_EQ(layerOf(state.previousLayer()), c.remembered);
            EXPECT_EQ(state.shiftKeyState(), c.resetsShift ? ShiftKeyState::base() : ShiftKeyState::latched());
            if (c.shows == Layer::shavian) {
                // The coarse comparison above would accept another Shavian layout, so the exact
                // choice is checked too.
                EXPECT_EQ(state.currentKeyboardType(), keyboard::KeyboardType::shavian(choice));
            }
            // The numbers and Latin layers have fixed names, while the Shavian one is named by the
            // chosen layout.
            const std::string expectedName = c.shows == Layer::shavian   ? std::string(choice.layerName())
                                             : c.shows == Layer::numbers ? "numbers"
                                                                         : "qwerty";
            const KeyLayerModel layer = state.currentLayer();
            EXPECT_EQ(layer.name(), expectedName);
            EXPECT_FALSE(layer.rows().empty()) << "the built-in layout lacks the layer";
        }
    }
}

TEST(KeyboardStateLayers, AReturnWithNowhereToGoIsLoggedAndChangesNothing) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    state.switchLayer("qwerty");
    // Set after the switch, which resets shift. Caps lock then shows whether the refused return
    // touched it.
    state.setShiftKeyState(ShiftKeyState::capsLock());

    CaptureStderr();
    state.returnToPreviousLayer();
    const std::string log = GetCapturedStderr();

    EXPECT_EQ(state.currentKeyboardType(), keyboard::KeyboardType::qwerty());
    EXPECT_EQ(state.previousLayer(), std::nullopt);
    EXPECT_EQ(state.shiftKeyState(), ShiftKeyState::capsLock());
    EXPECT_NE(log.find("[Lifecycle] error: returnToPreviousLayer called off the numbers layer (currently qwerty)"),
              std::string::npos)
        << log;
}

TEST(KeyboardStateDeathTest, StatesTheProgramNeverMakesStopWithTheirName) {
    // In this style GoogleTest starts the test program anew for each death check instead of only
    // forking, which suits code that may run threads. The fixtures are built inside the checked
    // statements and so live in the process that stops.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Setting the type directly skips the switch that would remember where numbers was entered
    // from, so there is no base layer to answer with.
    EXPECT_DEATH(
        {
            KeyboardStateFixture fixture;
            fixture.state.setCurrentKeyboardType(keyboard::KeyboardType::numbers());
            static_cast<void>(fixture.state.lastBaseLayer());
        },
        "On the numbers layer with no layer it was entered from");
    // This key has neither a slide output nor a shifted output, so it offers no swipe-down. The
    // popup is opened first, which is why the keyboard is measured.
    EXPECT_DEATH(
        {
            KeyboardStateFixture fixture;
            measure(fixture.state);
            const KeyModel plain({.identifier = "a", .primaryLabel = "a"});
            fixture.state.showPopup(plain, {"á"}, keyFrame);
            fixture.state.previewSwipeDownShift(plain, true);
        },
        "A swipe-down armed on key 'a', which offers none");
    // The host is checked before anything is inserted, so an empty context is enough to get there.
    EXPECT_DEATH(
        {
            KeyboardStateFixture fixture;
            AutocompleteContext context;
            fixture.state.select({"a", std::nullopt, true, std::nullopt, false, false}, nullptr, context);
        },
        "Suggestion tapped with no host to insert it into");
    // An empty weak pointer plays the part of a host that has already gone.
    EXPECT_DEATH(
        {
            KeyboardStateFixture fixture;
            WordLookupActions(fixture.state, std::weak_ptr<TypingHost>()).addWord("𐑝𐑧𐑤𐑒");
        },
        "Custom dictionary changed with no host to refresh the suggestions of");
}

TEST(KeyboardStateLayers, ASwitchToAShavianLayerClearsADeclinedCapitalOnlyThere) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    // The cases run in order on one state: Shavian to Latin, to numbers, and back to Shavian. The
    // flag is set again before each, so a cleared one can only come from the switch that follows.
    const struct {
        const char* request;
        bool stillDeclined;
    } cases[] = {{"qwerty", true}, {"numbers", true}, {"main", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        state.setDidOverrideAutoCapitalization(true);
        state.switchLayer(c.request);
        EXPECT_EQ(state.didOverrideAutoCapitalization(), c.stillDeclined);
    }
}

TEST(KeyboardStateLayers, LayerNamesAndSpaceBarTexts) {
    KeyboardStateFixture fixture(Layout::imperial);
    KeyboardState& state = fixture.state;
    const std::string shavianName = fixture.state.loadedShavianLayout().displayName();
    ASSERT_FALSE(shavianName.empty());
    const struct {
        const char* request;
        UserSettings::Dictionary dictionary;
        std::string name;
        std::string indicator;
    } cases[] = {
        {"main", UserSettings::Dictionary::shavianBritish, shavianName, "EN (GB)"},
        {"main", UserSettings::Dictionary::shavianAmerican, shavianName, "EN (US)"},
        {"numbers", UserSettings::Dictionary::shavianAmerican, "Numbers", "EN"},
        {"qwerty", UserSettings::Dictionary::shavianBritish, "Velk Keys", "EN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        UserSettings::setSelectedDictionary(c.dictionary);
        state.switchLayer(c.request);
        EXPECT_EQ(state.currentKeyboardName(), c.name);
        EXPECT_EQ(state.spacebarLanguageIndicator(), c.indicator);
    }
    // The dictionary setting outlives the fixture, so the British one is put back for the tests
    // that follow.
    UserSettings::setSelectedDictionary(UserSettings::Dictionary::shavianBritish);
}

TEST(KeyboardStateLayers, ALayerTheLayoutLacksIsEmpty) {
    KeyboardStateFixture fixture;
    // The layout loaded is a built-in one, so a custom choice has no layer in it. The answer is a
    // layer without rows that carries the asked name, not a failure.
    const KeyLayerModel missing =
        fixture.state.layer(keyboard::KeyboardType::shavian(LayoutChoice::custom("Not Loaded")));
    EXPECT_EQ(missing.name(), "custom");
    EXPECT_TRUE(missing.rows().empty());
}

TEST(KeyboardStateLoading, ALayoutThatTypesTheSameChangesNothing) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    int announced = 0;
    const Subscription subscription = state.objectWillChange().subscribe([&] { ++announced; });

    // Clears the record so that an empty one afterwards speaks for the load alone.
    fixture.calls.clear();
    // An equal layout is loaded anew as a separate object, so the state has to compare what it
    // types, not its identity.
    state.load(fixture.selected(Layout::igc));

    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(fixture.calls.empty());
}

TEST(KeyboardStateLoading, AnotherLayoutIsShavianModeOnlyOnceMainIsAsked) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    int layoutsPublished = 0;
    const Subscription subscription = state.layoutPublisher().subscribe([&](const auto&) { ++layoutsPublished; });
    ASSERT_TRUE(state.isShavianMode());

    fixture.calls.clear();
    state.load(fixture.selected(Layout::velkDUVO));

    EXPECT_EQ(layoutsPublished, 1);
    EXPECT_EQ(fixture.calls, std::vector<std::string>{"Shavian update layout"}) << "the Latin layer does not change";
    // The layout has been replaced, but the current type still names the layout chosen before. The
    // new layer is already available and is shown once "main" is asked for, which takes up the new
    // choice.
    EXPECT_FALSE(state.isShavianMode());
    const std::string duvo(LayoutChoice::template_(Layout::velkDUVO).layerName());
    EXPECT_NE(state.layout().layer(duvo), nullptr);
    state.switchLayer("main");
    EXPECT_TRUE(state.isShavianMode());
    EXPECT_EQ(state.currentLayer().name(), duvo);
}

TEST(KeyboardStateSplash, ARaiseWithinTheSecondKeepsTheNameUpUntilASecondAfterIt) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;

    state.raiseKeyboardNameSplash();
    EXPECT_TRUE(state.showKeyboardNameSplash());
    // The name stays up for one second after the latest raise. With raises at 0 and 0.6 the first
    // second ends at 1.0 and the second at 1.6, so the name is up at 1.1 and 1.55 and gone at
    // 1.65.
    fixture.queue.advance(0.6);
    state.raiseKeyboardNameSplash();
    fixture.queue.advance(0.5);
    EXPECT_TRUE(state.showKeyboardNameSplash()) << "the first raise's second is over, the second's is not";
    fixture.queue.advance(0.45);
    EXPECT_TRUE(state.showKeyboardNameSplash());
    fixture.queue.advance(0.1);
    EXPECT_FALSE(state.showKeyboardNameSplash());
}

TEST(KeyboardStateSplash, NoHidingOutlivesTheState) {
    {
        // The inner block destroys the state with its hiding still pending, along with the
        // fixture's own queue driver, before another driver is made.
        KeyboardStateFixture fixture;
        fixture.state.raiseKeyboardNameSplash();
    }
    testing::MainQueueDriver queue;
    // Two seconds is well past the one-second hiding, so a timer left behind would have come due
    // by now.
    EXPECT_EQ(queue.advance(2), 0U);
}

// A presenting host that may want an automatic capital.
class CapitalisingHost final : public KeyboardHost {
public:
    // Read whenever the state asks for its faces, so the answer can change without the state being
    // told.
    bool proposes = true;

    TextInputContext& document() override { return text; }
    bool hasFullAccess() const override { return false; }
    std::optional<CaretWord> currentCaretWord() override { return std::nullopt; }
    bool mayCorrectWord() const override { return false; }
    void triggerAutocompleteUpdate() override {}
    void characterWasInserted() override {}
    void checkAutoShift() override {}
    void advanceToNextInputMode() override {}
    void hideKeyboard() override {}
    bool proposesAutoCapital() override { return proposes; }

    InMemoryTextInputContext text;
};

TEST(KeyboardStateShift, TheFacesFollowTheShiftKeyEventByEvent) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    // With this on, caps lock gives shifted faces on the Shavian layer but automatic-capital faces
    // on the Latin one, as the steps below show.
    state.setLocksLatinLettersOnly(true);
    using Shift = ShiftKeyState;
    using Resumed = ShiftKeyState::ResumedShift;
    // The steps run in order on a single state, and each starts where the one before ended. Moving
    // or dropping one changes what the later ones should expect.
    const struct Step {
        const char* event;
        void (*apply)(KeyboardState&);
        ShiftState faces;
        // shifted covers a held or latched shift but not caps lock, which has a flag of its own;
        // under caps lock the faces can be shifted while this is false.
        bool shifted, capsLock, pressed, typedWhileHeld;
    } steps[] = {
        {"shift down", [](KeyboardState& s) { s.modifyShiftKeyState([](Shift& k) { k.shiftPressed(); }); },
         ShiftState::shifted, true, false, true, false},
        {"letter while held", [](KeyboardState& s) { s.modifyShiftKeyState([](Shift& k) { k.characterTyped(); }); },
         ShiftState::shifted, true, false, true, true},
        {"shift up after a letter",
         [](KeyboardState& s) { s.modifyShiftKeyState([](Shift& k) { k.shiftReleased(false, false); }); },
         ShiftState::base, false, false, false, false},
        {"shift tapped",
         [](KeyboardState& s) {
             // Press and release with no letter between them leave a latch: still shifted, though
             // the key is up. In the step before, a letter typed while holding made the release
             // fall back to base.
             s.modifyShiftKeyState([](Shift& k) {
                 k.shiftPressed();
                 k.shiftReleased(false, false);
             });
         },
         ShiftState::shifted, true, false, false, false},
        {"caps lock key", [](KeyboardState& s) { s.modifyShiftKeyState([](Shift& k) { k.capsLockKeyTapped(); }); },
         ShiftState::shifted, false, true, false, false},
        {"caps lock on the Latin layer",
         [](KeyboardState& s) {
             // The switch comes first because it resets shift and would undo the caps lock.
             s.switchLayer("qwerty");
             s.setShiftKeyState(Shift::capsLock());
         },
         ShiftState::autoCapitalized, false, true, false, false},
        {"held over caps lock, touches gone",
         [](KeyboardState& s) {
             // Held on top of caps lock. Clearing the touches ends the hold without a release
             // event, and the state goes back to what the hold covered, here caps lock on the
             // Latin layer.
             s.setShiftKeyState(Shift::held(false, Resumed::capsLock));
             s.clearTouchInteractionState();
         },
         ShiftState::autoCapitalized, false, true, false, false},
        {"held over a latch, touches gone",
         [](KeyboardState& s) {
             // The same with a latch underneath: the latch returns, and the record of a letter
             // typed while holding is gone.
             s.setShiftKeyState(Shift::held(true, Resumed::latch));
             s.clearTouchInteractionState();
         },
         ShiftState::shifted, true, false, false, false},
        {"layer change", [](KeyboardState& s) { s.switchLayer("main"); }, ShiftState::base, false, false, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.event);
        step.apply(state);
        EXPECT_EQ(state.shiftState(), step.faces);
        EXPECT_EQ(state.isShifted(), step.shifted);
        EXPECT_EQ(state.isCapsLock(), step.capsLock);
        EXPECT_EQ(state.shiftKeyPressed(), step.pressed);
        EXPECT_EQ(state.characterTypedWhileShiftHeld(), step.typedWhileHeld);
    }
}

TEST(KeyboardStateShift, AnAutomaticCapitalComesOnlyFromAPresentingHostAndCanBeDeclined) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    auto host = std::make_shared<CapitalisingHost>();

    EXPECT_EQ(state.shiftState(), ShiftState::base) << "no host";
    EXPECT_FALSE(state.isAutoCapitalized());
    // The state is given the host but does not keep it alive, which the end of the test depends
    // on.
    state.setPresentingHost(host);
    EXPECT_EQ(state.shiftState(), ShiftState::autoCapitalized);
    EXPECT_TRUE(state.isAutoCapitalized());
    // Declining wins over what the host proposes, though the host still proposes a capital.
    state.setDidOverrideAutoCapitalization(true);
    EXPECT_EQ(state.shiftState(), ShiftState::base);
    EXPECT_FALSE(state.isAutoCapitalized());
    // A finger on the shift key is a direct request, so it counts even while the automatic capital
    // is declined.
    state.setShiftKeyState(ShiftKeyState::held(false, ShiftKeyState::ResumedShift::base));
    EXPECT_EQ(state.shiftState(), ShiftState::shifted) << "a held shift key wins over a declined capital";
    // Both the hold and the decline are undone before the host goes. Otherwise one of them, and
    // not the missing host, would decide the last result.
    state.setShiftKeyState(ShiftKeyState::base());
    state.setDidOverrideAutoCapitalization(false);
    host.reset();
    EXPECT_EQ(state.shiftState(), ShiftState::base) << "a host that went away proposes nothing";
}

TEST(KeyboardStateShift, TheLigatureAnchorFollowsTheLayerWordsAreTypedOn) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    // Set once and left alone, so a missing anchor below comes from the layer or the suppression,
    // not from a missing character.
    state.setPrecedingCharacter("𐑑");
    const struct {
        const char* what;
        std::vector<std::string> requests;
        bool suppressed;
        std::optional<std::string> anchor;
        bool formsLigatures;
    } cases[] = {
        {"Shavian", {"main"}, false, "𐑑", true},
        {"numbers from Shavian", {"main", "numbers"}, false, "𐑑", true},
        {"numbers from Latin", {"qwerty", "numbers"}, false, std::nullopt, false},
        {"Latin", {"qwerty"}, false, std::nullopt, false},
        {"Shavian, suppressed", {"main"}, true, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have ended on numbers, so for a moment nothing is remembered there.
        // Each list of requests therefore begins with a base layer, which ends that state before
        // anything is asked of it.
        state.setPreviousLayer(std::nullopt);
        for (const auto& request : c.requests) {
            state.switchLayer(request);
        }
        state.setSuppressesNextLigature(c.suppressed);
        EXPECT_EQ(state.ligatureAnchor(), c.anchor);
        EXPECT_EQ(state.formsLigatures(), c.formsLigatures);
    }
}

TEST(KeyboardStatePopups, APopupBeforeTheKeyboardIsMeasuredIsRefusedAndLogged) {
    KeyboardStateFixture fixture;
    CaptureStderr();
    // The fixture is deliberately left unmeasured, and the refusal leaves no popup behind, not
    // even an empty one.
    fixture.state.showPopup(letterKey(), {"á", "à"}, keyFrame);
    const std::string log = GetCapturedStderr();
    EXPECT_EQ(fixture.state.activePopup(), std::nullopt);
    EXPECT_NE(log.find("[Lifecycle] error: Popup suppressed: keyboard dimensions not yet calculated"),
              std::string::npos)
        << log;
}

TEST(KeyboardStatePopups, TheOwnCellComesFirstAndADragUpPicksByPosition) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    measure(state);
    const KeyModel key = letterKey();
    state.showPopup(key, {"á", "à", "â"}, keyFrame);
    // A copy taken before the drags, so its characters and geometry stay fixed while the state's
    // own popup changes its selection.
    const std::optional<PopupInfo> opened = state.activePopup();
    ASSERT_TRUE(opened);
    // The key's own output is put before the three alternates, so index 0 means the key itself and
    // alternates start at 1.
    EXPECT_EQ(opened->characters, (std::vector<std::string>{"a", "á", "à", "â"}));
    EXPECT_EQ(opened->ownerKeyIdentifier, "a");
    EXPECT_EQ(opened->buttonFrame, keyFrame);
    const KeyCalloutGeometry& geometry = opened->geometry;
    const double middle = geometry.frame().midX();

    const struct {
        const char* what;
        std::size_t cell;  // where the drag ends, by cell; 0 with `lift` at most 20 stays on the key's cell
        double lift;
        std::size_t selected;
    } drags[] = {
        {"20 points up stays on the key", 3, 20, 0},
        {"21 points up picks", 3, 21, 3},
        {"further up picks another", 1, 60, 1},
        {"back down", 2, 5, 0},
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(d.what);
        const double cellMiddle = geometry.cellOrigin(d.cell) + geometry.cellWidths[d.cell] / 2;
        // The drag is a distance from its start, so the target is given relative to the middle of
        // the popup. Up is negative.
        state.updatePopupSelection(key, Size{cellMiddle - middle, -d.lift});
        EXPECT_EQ(state.activePopup()->selectedIndex, d.selected);
        const std::optional<std::string> alternate = state.selectedPopupAlternate(key);
        // Cell 0 yields no alternate, which leaves the key to type its normal output.
        EXPECT_EQ(alternate, d.selected == 0 ? std::nullopt : std::optional(opened->characters[d.selected]));
    }
    EXPECT_EQ(state.selectedPopupAlternate(letterKey("b", "B")), std::nullopt) << "another key owns nothing";
}

TEST(KeyboardStatePopups, AFrozenOwnCellIgnoresALaterShiftChange) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    measure(state);
    const KeyModel key = letterKey();
    // Latched before the popup opens, so its first cell starts out as "A".
    state.setShiftKeyState(ShiftKeyState::latched());
    state.showPopup(key, {"á"}, keyFrame);
    EXPECT_EQ(state.activePopup()->characters.front(), "A");

    // Has to come before the shift change. Without the freeze the first cell would follow shift
    // and turn into "a" under the finger.
    state.freezePopupKeyCell(key);
    state.setShiftKeyState(ShiftKeyState::base());
    EXPECT_EQ(state.activePopup()->characters.front(), "A");

    // The freeze belongs to the popup it was made for, so the same key opened again follows the
    // current shift.
    state.showPopup(key, {"á"}, keyFrame);
    EXPECT_EQ(state.activePopup()->characters.front(), "a") << "a new popup is not frozen";
}

TEST(KeyboardStatePopups, ADelayedHideWaitsAndGivesWayToALaterOne) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    measure(state);
    const KeyModel key = letterKey();

    state.showPopup(key, {"á"}, keyFrame);
    state.hidePopupWithDelay(key);
    // The steps place the delay above 0.03 s and at most 0.06 s. The second hide restarts the
    // wait, so the popup is still up at 0.06 s and gone at 0.09 s, 0.06 s after that second hide.
    fixture.queue.advance(0.03);
    state.hidePopupWithDelay(key);
    fixture.queue.advance(0.03);
    EXPECT_TRUE(state.activePopup()) << "0.06 s after the first hide, 0.03 s after the second";
    fixture.queue.advance(0.03);
    EXPECT_FALSE(state.activePopup());

    state.showPopup(key, {"á"}, keyFrame);
    state.hidePopupWithDelay(key);
    fixture.queue.advance(0.02);
    // Opening a popup while a hide is pending calls that hide off, even for the same key. The
    // check comes 0.12 s after the hide was asked for, well beyond its delay.
    state.showPopup(key, {"à"}, keyFrame);
    fixture.queue.advance(0.1);
    EXPECT_TRUE(state.activePopup()) << "a popup opened meanwhile stays";

    // The popup belongs to key "a", so a hide from "b" must leave it open, as happens when two
    // fingers overlap.
    state.hidePopupWithDelay(letterKey("b", "B"));
    fixture.queue.advance(0.1);
    EXPECT_TRUE(state.activePopup()) << "another key's hide";
}

TEST(KeyboardStatePopups, ThePreviewShowsOnlyForCharacterKeysOnSmallDisplays) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    UserSettings::setCharacterPreview(true);
    measure(state);
    // A short side of 600 is the last that counts as small. A key whose output is only white space
    // gets no preview, as there would be nothing to see in it.
    const struct {
        const char* what;
        KeyModel key;
        double shortSide;
        bool shown;
    } cases[] = {
        {"a letter", letterKey(), 600, true},
        {"a large display", letterKey(), 601, false},
        {"a special key", KeyModel({.identifier = "delete", .primaryLabel = "⌫", .keyType = KeyType::special}), 390,
         false},
        {"white space only", KeyModel({.identifier = "nbsp", .primaryLabel = " ", .output = " \t"}), 390, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the preview of the case before, which would otherwise make a refused one look
        // shown.
        state.hideKeyPopups();
        state.setDisplayShortDimension(c.shortSide);
        state.showCharacterPreview(c.key, keyFrame);
        EXPECT_EQ(state.characterPreview().has_value(), c.shown);
        EXPECT_EQ(state.characterPreviewCallout().has_value(), c.shown);
    }
    // Puts the setting back and also serves the last check: the display is still the small one and
    // the key is a letter, so the setting alone can hold the preview back.
    UserSettings::setCharacterPreview(false);
    state.hideKeyPopups();
    state.showCharacterPreview(letterKey(), keyFrame);
    EXPECT_FALSE(state.characterPreview()) << "the setting is off";
}

TEST(KeyboardStatePopups, ASwipeDownShowsTheSlideOutputWhileArmed) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    UserSettings::setCharacterPreview(true);
    measure(state);
    const KeyModel key({.identifier = "𐑐", .primaryLabel = "𐑐", .secondaryLabel = "𐑚", .slideOutput = "𐑚"});
    ASSERT_TRUE(key.offersSwipeDown());

    state.showCharacterPreview(key, keyFrame);
    // Arming swaps the glyph in the open preview to the slide output, and disarming swaps it back,
    // without the preview being opened again.
    state.previewSwipeDownShift(key, true);
    EXPECT_EQ(state.characterPreview()->binding.glyph, "𐑚");
    state.previewSwipeDownShift(key, false);
    EXPECT_EQ(state.characterPreview()->binding.glyph, "𐑐");

    state.showPopup(key, {"𐑣"}, keyFrame);
    EXPECT_FALSE(state.characterPreview()) << "the popup takes the preview's place";
    state.previewSwipeDownShift(key, true);
    // Once the popup is open, its first cell takes over that role and follows the arming in the
    // same way.
    EXPECT_EQ(state.activePopup()->characters.front(), "𐑚");
    state.previewSwipeDownShift(key, false);
    EXPECT_EQ(state.activePopup()->characters.front(), "𐑐");
    UserSettings::setCharacterPreview(false);
}

TEST(KeyboardStatePopups, ClearingTouchesForgetsEverythingDrawnOverTheKeys) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    UserSettings::setCharacterPreview(true);
    measure(state);
    // The popup is opened before the preview because opening one removes a preview already
    // showing.
    state.showPopup(letterKey(), {"á"}, keyFrame);
    state.showCharacterPreview(letterKey("b", "B"), keyFrame);
    state.setPressedKeyIdentifiers({"a", "shift"});
    state.modifySwipeDownProgressByKey([](auto& progress) { progress["a"] = 0.5; });
    state.setSpacebarTrackpadSession(std::make_shared<SpacebarTrackpadSession>());
    state.setSwipeStrip(SwipeStrip{SwipeStrip::Lifted{{"cat", "cut"}}});
    // Leaves a hide pending, so that moving time on after the clearing also covers a timer that
    // comes due with no popup left.
    state.hidePopupWithDelay(letterKey());
    std::vector<bool> trackpadWhenAnnounced;
    // Subscribed after the session was set, so the list holds only what the clearing announces.
    const Subscription subscription = state.spacebarTrackpadSessionPublisher().subscribe(
        [&](const std::shared_ptr<SpacebarTrackpadSession>& session) {
            trackpadWhenAnnounced.push_back(session != nullptr);
        });

    state.clearTouchInteractionState();
    fixture.queue.advance(0.1);

    EXPECT_FALSE(state.activePopup());
    EXPECT_FALSE(state.characterPreview());
    EXPECT_TRUE(state.pressedKeyIdentifiers().empty());
    EXPECT_TRUE(state.swipeDownProgressByKey().empty());
    EXPECT_FALSE(state.isSpacebarTrackpadActive());
    // Exactly one announcement, carrying no session: the trackpad's end is told once, and its
    // start is not repeated.
    EXPECT_EQ(trackpadWhenAnnounced, std::vector<bool>{false});
    EXPECT_FALSE(state.swipeStrip());
    UserSettings::setCharacterPreview(false);
}

TEST(KeyboardStatePopups, ChangesAreAnnouncedBeforeTheyHappen) {
    KeyboardStateFixture fixture;
    KeyboardState& state = fixture.state;
    measure(state);
    std::vector<bool> openWhenAnnounced;
    // The callback reads the state at the moment it is told. Opening must still find no popup and
    // closing must still find one, giving false and then true; an announcement made after the
    // change would give the reverse.
    const Subscription subscription =
        state.objectWillChange().subscribe([&] { openWhenAnnounced.push_back(state.activePopup().has_value()); });
    state.showPopup(letterKey(), {"á"}, keyFrame);
    state.hidePopup();
    EXPECT_EQ(openWhenAnnounced, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace velk
