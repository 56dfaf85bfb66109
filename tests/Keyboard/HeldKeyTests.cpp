/*
 * Checks the life of one pressed key: what it draws, when its timers fire, and what its release
 * types. The fixture measures a real keyboard layer into cells, and `press` starts a hold on one
 * of them with a clock and callbacks that the tests control. Time passes only when the fixture's
 * queue is advanced, so each test can stop just before and just after a limit. The limits are a
 * long press at 0.4 s and, for delete, repeats every 0.1 s from 0.5 s on. Edits land in an
 * in-memory text of 200 letters, where typed and deleted characters can be counted. `lift` ends a
 * press by cancelling the timers and then releasing.
 */
#include "Keyboard/HeldKey.hpp"

#include "Core/Keys/KeyType.hpp"
#include "Core/Settings/UserSettings.hpp"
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

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

// Runs while the program starts, before the tests do. GoogleTest takes ownership of the
// environment, so the pointer is not deleted here.
[[maybe_unused]] const auto* const configHome = ::testing::AddGlobalTestEnvironment(new testing::TemporaryConfigHome);

// Recognises a long press by its style and intensity, as the engine is told nothing else about
// what caused a tap. Taps of another strength, such as that of an ordinary press, leave the count
// alone.
class LongPressCountingEngine final : public HapticEngine {
public:
    void impact(HapticStyle style, double intensity) override {
        const KeyHaptics::Tap longPress = KeyHaptics::tapFor(KeyHaptics::Feedback::longPress);
        // Comparing doubles exactly works here because both come from the same table value, with
        // no arithmetic in between.
        longPresses += style == longPress.style && intensity == longPress.intensity ? 1 : 0;
    }
    int longPresses = 0;
};

// The Imperial Good Companion layout measured for a phone, its main layer's cells, and a document of
// plain letters. Every key action runs through `perform`, which counts them.
class HeldKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These classes keep their state in statics, so what an earlier test left behind would
        // otherwise leak into this one.
        BackspaceUndo::resetState();
        PunctuationSpacing::resetState();
        KeyClicks::setEngine(nullptr);
        LigatureFormation::configure(fixture.state.layout().ligatures);
        // Remembered before it is overwritten, so that TearDown can put the user's setting back.
        hadCharacterPreview = UserSettings::characterPreview();
        UserSettings::setCharacterPreview(true);
        // Comes before the grid is computed, which takes its geometry and row spacing from the
        // state.
        fixture.state.updateKeyboardDimensions(390, 844, 390);
        const KeyLayerModel layer = fixture.state.currentLayer();
        rows = layer.visibleRows(fixture.state.conditions());
        grid.emplace(KeyboardGrid::compute({.rows = rows,
                                            .conditions = fixture.state.conditions(),
                                            .layerWidthUnits = layer.maxRowWidthUnits(fixture.state.conditions()),
                                            .geometry = fixture.state.geometry(),
                                            .rowSpacing = fixture.state.rowSpacing()},
                                           layer));
        // Enough letters for the longest repeat, which deletes at most 96.
        context.setText(std::string(200, 'x'));
    }
    void TearDown() override {
        UserSettings::setCharacterPreview(hadCharacterPreview);
        LigatureFormation::configure(std::nullopt);
    }

    [[nodiscard]] KeyboardGrid::Cell cellOf(const std::string& identifier) const {
        for (const KeyboardGrid::Cell& cell : grid->cells()) {
            if (cell.key.identifier() == identifier) {
                return cell;
            }
        }
        // A failure added here does not stop the test, and a cell still has to be returned, so the
        // first one stands in.
        ADD_FAILURE() << "no cell for " << identifier;
        return grid->cells().front();
    }
    // The first letter key that offers alternates on its face now.
    [[nodiscard]] KeyboardGrid::Cell letterWithAlternates() const {
        for (const KeyboardGrid::Cell& cell : grid->cells()) {
            // Alternates depend on the shift state, so the search uses the one in force now.
            const auto alternates = cell.key.alternatives(fixture.state.shiftState());
            if (cell.key.keyType() == KeyType::character && alternates && !alternates->empty()) {
                return cell;
            }
        }
        ADD_FAILURE() << "no letter with alternates";
        return grid->cells().front();
    }
    [[nodiscard]] static Point centre(const KeyboardGrid::Cell& cell) {
        return {cell.frame.midX(), cell.frame.minY() + cell.frame.height / 2};
    }

    // Presses the cell at the point (its centre unless given) and begins the hold.
    std::unique_ptr<HeldKey> press(const KeyboardGrid::Cell& cell, std::optional<Point> at = std::nullopt) {
        // The clock is the queue's own, so the times the key measures and the times its timers
        // fire agree.
        auto held = std::make_unique<HeldKey>(
            cell, at.value_or(centre(cell)), fixture.state, controller, [this] { return fixture.queue.now(); },
            [this](const std::function<void()>& action) {
                // Counted even when the action is withheld, so a test can tell an action that was
                // asked for from one that ran.
                ++performed;
                if (performs) {
                    action();
                }
            });
        // Both flags are read at each call and not copied, so a test can change them in the middle
        // of a hold.
        held->begin([this] { return isLive; }, [this] { return isSwipeTyping; });
        return held;
    }
    // The pointer comes up, as the viewer ends a press.
    static void lift(HeldKey& held) {
        // Timers go first, so no long press or repeat can still fire once the release has been
        // handled.
        held.cancelTimers();
        held.release();
    }

    // Holds only while nothing has been typed: the subtraction is unsigned, so more than 200
    // characters would wrap to a huge number.
    [[nodiscard]] std::size_t deleted() const { return 200 - context.before().size(); }
    [[nodiscard]] bool popupIsOpenFor(const KeyboardGrid::Cell& cell) const {
        const std::optional<PopupInfo> popup = fixture.state.activePopup();
        return popup && popup->ownerKeyIdentifier == cell.key.identifier();
    }

    testing::KeyboardStateFixture fixture;
    InMemoryTextInputContext context;
    // The shared pointer is built from an empty owner and a raw address, so it points at the
    // fixture's state without owning it. The fixture is declared first and so outlives the
    // controller.
    KeyActionController controller{std::shared_ptr<KeyboardState>(std::shared_ptr<void>(), &fixture.state),
                                   [] { return nullptr; }, [this]() -> TextInputContext* { return &context; }};
    std::vector<KeyboardRow> rows;
    // Empty until SetUp has measured the layout.
    std::optional<KeyboardGrid> grid;
    // Answers whether the caller still holds the key. Timers ask it before they act.
    bool isLive = true;
    bool isSwipeTyping = false;
    // When false, `perform` counts actions without running them.
    bool performs = true;
    int performed = 0;
    bool hadCharacterPreview = false;
};

TEST_F(HeldKeyTest, AHeldKeyIsDrawnPressedAndPreviewedOverItsDrawnKeyUntilItsRelease) {
    const KeyboardGrid::Cell letter = letterWithAlternates();
    KeyboardGrid::Cell bottomRowLetter = letter;
    // The same cell with only the flag changed, so any difference in the preview's frame comes
    // from the flag and not from another position.
    bottomRowLetter.isBottomRow = true;
    struct Case {
        const char* name;
        KeyboardGrid::Cell cell;
        bool previews;
    };
    const Case cases[] = {
        {"a letter", letter, true},
        {"a letter in the bottom row", bottomRowLetter, true},
        {"delete", cellOf("delete"), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::unique_ptr<HeldKey> held = press(test.cell);
        EXPECT_TRUE(fixture.state.pressedKeyIdentifiers().contains(test.cell.key.identifier()));
        const std::optional<CharacterPreview>& preview = fixture.state.characterPreview();
        // Asserted before the frame is read. Delete must have no preview, though it is drawn as
        // pressed like the letters.
        ASSERT_EQ(preview.has_value(), test.previews);
        if (preview) {
            EXPECT_EQ(preview->ownerKeyIdentifier, test.cell.key.identifier());
            // The drawn key keeps half the gaps of its cell on each side, and none below the bottom row.
            const Rect& frame = preview->keyFrame;
            const Rect& cell = test.cell.frame;
            EXPECT_GT(frame.minX(), cell.minX());
            EXPECT_NEAR(frame.midX(), cell.midX(), 1e-9);
            EXPECT_GT(frame.minY(), cell.minY());
            if (test.cell.isBottomRow) {
                EXPECT_NEAR(frame.maxY(), cell.maxY(), 1e-9);
            } else {
                EXPECT_NEAR(frame.minY() - cell.minY(), cell.maxY() - frame.maxY(), 1e-9);
            }
        }
        lift(*held);
        EXPECT_TRUE(fixture.state.pressedKeyIdentifiers().empty());
        EXPECT_FALSE(fixture.state.characterPreview());
    }
}

TEST_F(HeldKeyTest, ReleaseTypesTheKeyOnceAfterAnyHoldShorterThanTheRepeat) {
    const KeyboardGrid::Cell letter = letterWithAlternates();
    const std::string output = letter.key.output(fixture.state.shiftState());
    struct Case {
        KeyboardGrid::Cell cell;
        double heldFor;
        std::string typed;  // after the 200 letters
        std::size_t deleted;
    };
    // Past 0.4 s a letter has opened its popup and types its own output when no alternate was chosen; the
    // long press of delete is only felt.
    const Case cases[] = {
        {letter, 0.1, output, 0},       {letter, 0.39, output, 0},       {letter, 0.6, output, 0},
        {cellOf("delete"), 0.1, "", 1}, {cellOf("delete"), 0.45, "", 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cell.key.identifier() + " held for " + std::to_string(test.heldFor));
        context.setText(std::string(200, 'x'));
        // A popup left by the case before would change what this release types.
        fixture.state.hidePopup();
        const std::unique_ptr<HeldKey> held = press(test.cell);
        fixture.queue.advance(test.heldFor);
        // Nothing is typed while the key is down, even after the popup has opened.
        EXPECT_EQ(context.before(), std::string(200, 'x'));
        lift(*held);
        EXPECT_EQ(context.before(), std::string(200 - test.deleted, 'x') + test.typed);
    }
}

TEST_F(HeldKeyTest, ALongPressAtPointFourSecondsOpensALettersAlternates) {
    const KeyboardGrid::Cell letter = letterWithAlternates();
    const std::unique_ptr<HeldKey> held = press(letter);
    fixture.queue.advance(0.39);
    EXPECT_FALSE(fixture.state.activePopup());
    // Together with the 0.39 s before, this makes 0.41 s, just past the limit.
    fixture.queue.advance(0.02);
    ASSERT_TRUE(popupIsOpenFor(letter));

    // Dragging on after the long press picks an alternate, which the release types.
    const Point start = centre(letter);
    // Upwards, and twice the distance that starts choosing, so the choice surely leaves the key's
    // own cell.
    held->drag({start.x, start.y - 2 * PopupSession::selectionLift});
    const std::optional<PopupInfo> popup = fixture.state.activePopup();
    ASSERT_TRUE(popup);
    // The index of the key's own cell stands for no alternate, so it must be ruled out before the
    // index is used to look one up.
    ASSERT_NE(popup->selectedIndex, PopupInfo::keyCellIndex);
    const std::string alternate = popup->characters.at(popup->selectedIndex);
    lift(*held);
    EXPECT_EQ(context.before(), std::string(200, 'x') + alternate);
}

TEST_F(HeldKeyTest, SwipeTypingHoldsOffOnlyTheLongPressOfCharacterKeys) {
    const auto engine = std::make_shared<LongPressCountingEngine>();
    KeyHaptics::setEngine(engine);
    // Haptic feedback is a user setting, so it is turned on here for the taps to reach the
    // counting engine.
    UserSettings::setHapticFeedback(true);
    struct Case {
        KeyboardGrid::Cell cell;
        bool swipeTyping;
        bool longPresses;
    };
    // Swipe typing silences only the letter. Space and delete keep their long press while it goes
    // on.
    const Case cases[] = {
        {letterWithAlternates(), false, true}, {letterWithAlternates(), true, false}, {cellOf("space"), false, true},
        {cellOf("space"), true, true},         {cellOf("delete"), true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cell.key.identifier() + (test.swipeTyping ? " while swipe typing" : ""));
        fixture.state.hidePopup();
        // The press itself also sends a tap, but the count should hold only what this case adds as
        // long presses.
        engine->longPresses = 0;
        isSwipeTyping = test.swipeTyping;
        const std::unique_ptr<HeldKey> held = press(test.cell);
        fixture.queue.advance(0.39);
        EXPECT_EQ(engine->longPresses, 0);
        fixture.queue.advance(0.02);
        EXPECT_EQ(engine->longPresses, test.longPresses ? 1 : 0);
        if (test.cell.key.keyType() == KeyType::character) {
            EXPECT_EQ(popupIsOpenFor(test.cell), test.longPresses);
            // No preview under a swiping finger.
            EXPECT_EQ(fixture.state.characterPreview().has_value(), !test.swipeTyping && !test.longPresses);
        }
        lift(*held);
    }
    // The engine and the setting are global, and TearDown does not reset them.
    UserSettings::setHapticFeedback(false);
    KeyHaptics::setEngine(nullptr);
}

TEST_F(HeldKeyTest, DeleteRepeatsFromHalfASecondEveryTenthUntilTenSecondsAfterThePress) {
    const std::unique_ptr<HeldKey> held = press(cellOf("delete"));
    struct Step {
        double until;  // seconds since the press
        std::size_t deleted;
    };
    // The first repeat comes at 0.5 s and then one each tenth. By 1.05 s there were ticks at 0.5
    // to 1.0, which makes 6; by 9.95 s at 0.5 to 9.9, which makes 95. The times checked lie
    // between ticks, so rounding cannot move a tick across them.
    const Step steps[] = {{0.49, 0}, {0.51, 1}, {0.59, 1}, {0.61, 2}, {1.05, 6}, {9.95, 95}};
    double now = 0;
    for (const Step& step : steps) {
        // The queue takes a duration, while the steps give times since the press.
        fixture.queue.advance(step.until - now);
        now = step.until;
        EXPECT_EQ(deleted(), step.deleted) << "at " << step.until << " s";
    }
    // The tick due at ten seconds may fall either side of the limit; none comes after it.
    fixture.queue.advance(10.05 - now);
    const std::size_t atTheLimit = deleted();
    // 95 ticks up to 9.9 s, and perhaps one more at ten.
    EXPECT_LE(atTheLimit, 96U);
    fixture.queue.advance(2);
    EXPECT_EQ(deleted(), atTheLimit);
    // No timer is left waiting: the repeat has ended and is not merely skipping its deletions.
    EXPECT_FALSE(MainQueue::nextDeadline());

    // The repeats stand in for the release's own delete.
    lift(*held);
    EXPECT_EQ(deleted(), atTheLimit);
}

TEST_F(HeldKeyTest, TravelOrLeavingTheKeyGivesUpTheHoldWhileTheReleaseStillTypes) {
    const KeyboardGrid::Cell letter = letterWithAlternates();
    const KeyboardGrid::Cell erase = cellOf("delete");
    const std::string output = letter.key.output(fixture.state.shiftState());
    struct Case {
        const char* name;
        KeyboardGrid::Cell cell;
        Point start;
        Point to;
        bool holds;
    };
    const Point inLetter = centre(letter);
    const Point inDelete = centre(erase);
    // Two points inside the edge, so that a move of three points leaves the key while staying far
    // below the ten points that count as travel.
    const Point nearLettersRightEdge{letter.frame.maxX() - 2, inLetter.y};
    // The first case moves by the root of 6² + 7.9², about 9.92, just under 10 although the two
    // parts add up to more. The distance is thus measured in a straight line.
    const Case cases[] = {
        {"under 10 pt along the key", letter, inLetter, {inLetter.x + 6, inLetter.y + 7.9}, true},
        {"11 pt along the key", letter, inLetter, {inLetter.x, inLetter.y + 11}, false},
        {"3 pt, out of the key", letter, nearLettersRightEdge, {letter.frame.maxX() + 1, inLetter.y}, false},
        {"delete, 11 pt", erase, inDelete, {inDelete.x, inDelete.y - 11}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        context.setText(std::string(200, 'x'));
        fixture.state.hidePopup();
        const std::unique_ptr<HeldKey> held = press(test.cell, test.start);
        fixture.queue.advance(0.2);
        // At 0.2 s, before the long press is due, so the hold can still be given up.
        held->drag(test.to);
        // Long enough for both a popup and several repeats, had the hold gone on.
        fixture.queue.advance(1);
        const bool isDelete = test.cell.key.identifier() == "delete";
        EXPECT_EQ(isDelete ? deleted() > 0 : popupIsOpenFor(test.cell), test.holds);
        lift(*held);
        // The release types once in each case. Delete had no repeats, so its release removes one
        // letter and leaves 199.
        EXPECT_EQ(context.before(), isDelete ? std::string(199, 'x') : std::string(200, 'x') + output);
    }
}

TEST_F(HeldKeyTest, ASwipeDownTypesTheSlideFaceOnlyWhenItLastedLongEnough) {
    std::optional<KeyboardGrid::Cell> sliding;
    for (const KeyboardGrid::Cell& cell : grid->cells()) {
        // Needs a key that has a slide face and also accepts a swipe down. The first one found
        // will do.
        if (cell.key.keyType() == KeyType::character && cell.key.offersSwipeDown() &&
            cell.key.offersSlideFace([] { return std::nullopt; })) {
            sliding = cell;
            break;
        }
    }
    ASSERT_TRUE(sliding);
    const std::string output = sliding->key.output(fixture.state.shiftState());
    const std::string slide = *sliding->key.slideOutput();
    // With equal outputs the cases below could not tell a slide from an ordinary release.
    ASSERT_NE(output, slide);
    struct Case {
        double releasedAfterSwipe;
        std::string typed;
    };
    // The swipe has to last a little: 0.03 s after the move is still too short, and 0.05 s is
    // enough. The whole press stays under 0.2 s, so no long press gets in the way.
    const Case cases[] = {{0.01, output}, {0.03, output}, {0.05, slide}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.releasedAfterSwipe);
        context.setText(std::string(200, 'x'));
        const Point start = centre(*sliding);
        const std::unique_ptr<HeldKey> held = press(*sliding, start);
        fixture.queue.advance(0.1);
        held->drag({start.x, start.y + 2});  // still resting
        // Time passes between the two moves, so the resting one and the swipe do not fall on the
        // same instant.
        fixture.queue.advance(0.01);
        held->drag({start.x, start.y + 24});  // down most of a key's width: armed
        fixture.queue.advance(test.releasedAfterSwipe);
        lift(*held);
        EXPECT_EQ(context.before(), std::string(200, 'x') + test.typed);
    }
}

TEST_F(HeldKeyTest, DraggingAwayAfterTheLongPressKeepsTheRepeatGoing) {
    const KeyboardGrid::Cell erase = cellOf("delete");
    const std::unique_ptr<HeldKey> held = press(erase);
    // After the long press at 0.4 s, but before the first repeat.
    fixture.queue.advance(0.45);
    // Well outside the key in both directions. Before the long press this would have ended the
    // hold.
    held->drag({erase.frame.maxX() + 40, erase.frame.minY() - 40});
    fixture.queue.advance(0.2);
    // The time is now 0.65 s, so the ticks at 0.5 and 0.6 have deleted.
    EXPECT_EQ(deleted(), 2U);
    lift(*held);
    fixture.queue.advance(1);
    // Neither the release nor any later tick has added to the two deletions.
    EXPECT_EQ(deleted(), 2U);
}

TEST_F(HeldKeyTest, AKeyTheCallerNoLongerHoldsStopsItsTimersAtTheirNextTick) {
    const KeyboardGrid::Cell letter = letterWithAlternates();
    const std::unique_ptr<HeldKey> erasing = press(cellOf("delete"));
    fixture.queue.advance(0.55);
    EXPECT_EQ(deleted(), 1U);
    isLive = false;
    // The tick at 0.6 s finds the key no longer held, deletes nothing and does not set another.
    fixture.queue.advance(0.1);
    EXPECT_FALSE(MainQueue::nextDeadline());
    fixture.queue.advance(1);
    EXPECT_EQ(deleted(), 1U);

    // This key is pressed when the flag is already false, so its long press does nothing when it
    // comes due.
    const std::unique_ptr<HeldKey> lettering = press(letter);
    fixture.queue.advance(1);
    EXPECT_FALSE(fixture.state.activePopup());
}

TEST_F(HeldKeyTest, EveryKeyActionRunsThroughPerform) {
    const KeyboardGrid::Cell letter = letterWithAlternates();
    const std::string output = letter.key.output(fixture.state.shiftState());
    {
        const std::unique_ptr<HeldKey> held = press(letter);
        // A drag to the same point moves nothing, yet it still goes through `perform`.
        held->drag(centre(letter));
        lift(*held);
        EXPECT_EQ(performed, 3);  // press, drag, release
        EXPECT_EQ(context.before(), std::string(200, 'x') + output);
    }
    // A caller that withholds the actions gets no edit and no popup; the held key still draws the press.
    performs = false;
    performed = 0;
    context.setText(std::string(200, 'x'));
    const std::unique_ptr<HeldKey> erasing = press(cellOf("delete"));
    // The timers run on although their actions have no effect, so the repeats are still asked for.
    fixture.queue.advance(0.95);
    EXPECT_EQ(performed, 1 + 1 + 5);  // press, long press, repeats at 0.5 to 0.9 s
    // The pressed look is set outside the withheld actions, and the release below clears it again.
    EXPECT_TRUE(fixture.state.pressedKeyIdentifiers().contains("delete"));
    lift(*erasing);
    EXPECT_EQ(deleted(), 0U);
    EXPECT_FALSE(fixture.state.pressedKeyIdentifiers().contains("delete"));
}

TEST_F(HeldKeyTest, DroppingAHeldKeyStopsItsTimers) {
    {
        const std::unique_ptr<HeldKey> held = press(cellOf("delete"));
        // At 0.3 s the long press is still waiting. The key is then destroyed without a release
        // when the scope ends.
        fixture.queue.advance(0.3);
    }
    EXPECT_FALSE(MainQueue::nextDeadline());
    fixture.queue.advance(2);
    // Being dropped is not a release, so the single deletion of a short press does not happen
    // either.
    EXPECT_EQ(deleted(), 0U);
}

}  // namespace
}  // namespace velk
