/*
 * Records states of a layout with its ligature rows and walks them back and forth. A history holds
 * a current state between two stacks, undoable and redoable, whose last elements are the nearest
 * steps; each step pairs a state with the place where the change was made. The tests read these
 * stacks directly after each call, mostly through the display names of their states.
 */
#include "Editor/EditHistory.hpp"

#include "Core/Layouts/LayoutTemplateFixture.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using Place = EditHistory::Place;
using State = EditHistory::State;
using Scope = CustomLayoutEditor::EditScope;
using enum KeyboardSize;

// Built once, at the first call, and then shared. It is handed out as const, so a test that needs
// a variant has to copy it, as named does.
const CustomLayoutEditor& fixtureEditor() {
    static const CustomLayoutEditor editor = CustomLayoutEditor::copying(testing::fixtureTemplate(), std::nullopt);
    return editor;
}

// The fixture's layout with its display name, and with "q" tapping the glyph when one is given.
State named(const std::string& name, const std::optional<std::string>& tapOnQ = std::nullopt,
            std::vector<LigatureRow> rows = {}) {
    CustomLayoutEditor editor = fixtureEditor();
    editor.setDisplayName(name);
    if (tapOnQ) {
        editor.setTapFace(*tapOnQ, "q", Scope::allSizes());
    }
    return State{std::move(editor), std::move(rows)};
}

const Place onPhoneShift = Place::keyboard(ShownKeyboard::device(compact), ShownFace::shift);
const Place onDesktopOption = Place::keyboard(ShownKeyboard::desktop(), ShownFace::option);
const Place onLigatures = Place::ligatures();

// Keeps the order of the stack, so the last name is the step that the next undo or redo takes.
std::vector<std::string> names(const std::vector<EditHistory::Step>& steps) {
    std::vector<std::string> out;
    for (const auto& step : steps) {
        out.push_back(step.state.editor.displayName());
    }
    return out;
}

TEST(EditHistory, RecordsOnlyChangesOfContent) {
    const LigatureRow row(LigatureRule{"\U00010450", "\U00010451", "\U00010478"});
    const struct {
        const char* what;
        State next;
        bool recorded;
    } cases[] = {
        {"the same layout and rows", named("A"), false},
        {"another name", named("B"), true},
        {"another tap face", named("A", "~"), true},
        {"another ligature row", named("A", std::nullopt, {row}), true},
    };
    for (const auto& c : cases) {
        // Recording "Z" and undoing it leaves "A" current with one redoable step. That step shows
        // whether the next record counts as a change: a recorded change drops it, an ignored one
        // must keep it.
        EditHistory history(named("A"));
        history.record(named("Z"), onPhoneShift);
        history.undo();
        ASSERT_EQ(history.redoable.size(), 1U);

        history.record(c.next, onDesktopOption);
        if (c.recorded) {
            ASSERT_EQ(history.undoable.size(), 1U) << c.what;
            // The step holds the state before the change, but the place of the change itself: "A"
            // goes with onDesktopOption, where the new state was made.
            EXPECT_EQ(history.undoable.back().state, named("A")) << c.what;
            EXPECT_EQ(history.undoable.back().place, onDesktopOption) << c.what;
            EXPECT_TRUE(history.redoable.empty()) << c.what;
            EXPECT_EQ(history.current, c.next) << c.what;
        } else {
            EXPECT_TRUE(history.undoable.empty()) << c.what;
            EXPECT_EQ(history.redoable.size(), 1U) << c.what;
            EXPECT_EQ(history.current, named("A")) << c.what;
        }
    }
}

TEST(EditHistory, SameContentIgnoresWhereTheLayoutIsStored) {
    const State copy = named("A");
    // An editor of the same layout that was saved under a name compares unequal, yet holds the same content.
    CustomLayoutEditor opened = CustomLayoutEditor::editing(copy.editor.layout(), copy.editor.layoutTemplate());
    // Makes sure that the two editors really compare unequal; otherwise the test would pass even
    // if the history compared whole editors.
    ASSERT_NE(opened, copy.editor);
    EditHistory history(copy);
    history.record(State{opened, {}}, onPhoneShift);
    EXPECT_TRUE(history.undoable.empty());
    // The current state is not swapped for the equal one, so it keeps the editor it had.
    EXPECT_EQ(history.current, copy);
}

TEST(EditHistory, UndoAndRedoWalkTheStepsWithThePlacesOfTheirChanges) {
    EditHistory history(named("A"));
    EXPECT_EQ(history.undo(), std::nullopt);
    EXPECT_EQ(history.redo(), std::nullopt);

    history.record(named("B"), onPhoneShift);
    history.record(named("C"), onLigatures);
    EXPECT_EQ(history.redo(), std::nullopt);
    EXPECT_EQ(names(history.undoable), (std::vector<std::string>{"A", "B"}));

    // The changes were A to B on the phone's shift face and B to C in the ligatures. Undoing from
    // C therefore gives B with the ligatures as its place, and redoing from B gives C with that
    // same place: both directions lead to where the change happened.
    const struct {
        bool undo;
        std::string given;
        Place place;
        std::string current;
        std::vector<std::string> undoable;
        std::vector<std::string> redoable;
    } walk[] = {
        {true, "B", onLigatures, "B", {"A"}, {"C"}},
        {true, "A", onPhoneShift, "A", {}, {"C", "B"}},
        {false, "B", onPhoneShift, "B", {"A"}, {"C"}},
        {false, "C", onLigatures, "C", {"A", "B"}, {}},
    };
    for (const auto& step : walk) {
        const auto given = step.undo ? history.undo() : history.redo();
        ASSERT_TRUE(given) << step.given;
        EXPECT_EQ(given->state.editor.displayName(), step.given);
        EXPECT_EQ(given->place, step.place) << step.given;
        EXPECT_EQ(history.current.editor.displayName(), step.current);
        EXPECT_EQ(names(history.undoable), step.undoable) << step.given;
        EXPECT_EQ(names(history.redoable), step.redoable) << step.given;
    }
    // A call with nothing left to redo returns nothing and leaves the current state as it is.
    EXPECT_EQ(history.redo(), std::nullopt);
    EXPECT_EQ(history.current.editor.displayName(), "C");
}

TEST(EditHistory, ANewChangeAfterAnUndoDropsWhatCouldBeRedone) {
    EditHistory history(named("A"));
    history.record(named("B"), onPhoneShift);
    history.record(named("C"), onPhoneShift);
    history.undo();
    // After the undo, B is current, A is undoable and C redoable. Recording D pushes B onto the
    // undoable steps and drops C for good.
    history.record(named("D"), onDesktopOption);
    EXPECT_TRUE(history.redoable.empty());
    EXPECT_EQ(names(history.undoable), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(history.undoable.back().place, onDesktopOption);
    EXPECT_EQ(history.redo(), std::nullopt);
}

TEST(EditHistory, ARenameReachesEveryStateOfTheLayoutAndNoOther) {
    EditHistory history(named("Mine"));
    history.record(named("Other"), onPhoneShift);
    history.record(named("Mine", "~"), onPhoneShift);
    history.record(named("Mine (2)"), onLigatures);
    // Now the state named "Mine" with the "~" face is current, "Mine" and "Other" are undoable and
    // "Mine (2)" is redoable, so the rename meets a match and a non-match among the undoable
    // steps.
    history.undo();

    history.follow(CustomLayoutLibrary::Rename{"Mine", "Ours"});
    EXPECT_EQ(history.current.editor.displayName(), "Ours");
    // Only the name is changed; the edit made to the key survives the rename.
    EXPECT_EQ(history.current.editor.tapFace("q", {fullSize})->face, "~");
    EXPECT_EQ(names(history.undoable), (std::vector<std::string>{"Ours", "Other"}));
    // The whole name has to match: "Mine (2)" merely begins with the old name and stays.
    EXPECT_EQ(names(history.redoable), (std::vector<std::string>{"Mine (2)"}));
}

TEST(EditHistory, PlacesDifferByKeyboardAndFace) {
    EXPECT_EQ(onPhoneShift, Place::keyboard(ShownKeyboard::device(compact), ShownFace::shift));
    EXPECT_NE(onPhoneShift, Place::keyboard(ShownKeyboard::device(midSize), ShownFace::shift));
    EXPECT_NE(onPhoneShift, Place::keyboard(ShownKeyboard::device(compact), ShownFace::tap));
    // A full-size device and the desktop are different keyboards, even with the same face shown.
    EXPECT_NE(Place::keyboard(ShownKeyboard::device(fullSize), ShownFace::tap),
              Place::keyboard(ShownKeyboard::desktop(), ShownFace::tap));
    EXPECT_NE(onPhoneShift, onLigatures);
    EXPECT_TRUE(onLigatures.isLigatures());
    EXPECT_EQ(onDesktopOption.shownKeyboard(), ShownKeyboard::desktop());
    EXPECT_EQ(onDesktopOption.face(), ShownFace::option);
}

}  // namespace
}  // namespace velk
