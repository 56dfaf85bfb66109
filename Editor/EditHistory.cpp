/*
 * Moves whole states between the current slot and two stacks. Recording pushes the old state for
 * undo and clears redo, while undo and redo are the same move with the stacks swapped.
 */
#include "Editor/EditHistory.hpp"

#include <utility>

namespace velk {

namespace {

// Moves the last step of `from` to current, leaving the state it replaces on `to` with the same place.
std::optional<EditHistory::Step> travel(EditHistory::State& current, std::vector<EditHistory::Step>& from,
                                        std::vector<EditHistory::Step>& to) {
    if (from.empty()) {
        return std::nullopt;
    }
    EditHistory::Step step = std::move(from.back());
    from.pop_back();
    // With B current and A undoable at place p, undo puts B on the redo stack with p and makes A
    // current.
    to.push_back({current, step.place});
    current = step.state;
    return step;
}

// Matches by display name, so states of other layouts stay as they are.
void followRename(EditHistory::State& state, const CustomLayoutLibrary::Rename& rename) {
    if (state.editor.displayName() == rename.from) {
        state.editor.setDisplayName(rename.to);
    }
}

}  // namespace

bool EditHistory::State::hasSameContent(const State& other) const {
    return editor.hasSameContent(other.editor) && ligatureRows == other.ligatureRows;
}

void EditHistory::record(State state, Place madeAt) {
    // Returning here also keeps the redo steps, which a real change discards.
    if (state.hasSameContent(current)) {
        return;
    }
    undoable.push_back({std::move(current), std::move(madeAt)});
    redoable.clear();
    current = std::move(state);
}

std::optional<EditHistory::Step> EditHistory::undo() { return travel(current, undoable, redoable); }

std::optional<EditHistory::Step> EditHistory::redo() { return travel(current, redoable, undoable); }

void EditHistory::follow(const CustomLayoutLibrary::Rename& rename) {
    followRename(current, rename);
    // Both stacks are renamed in place, so no later undo or redo brings the old name back.
    for (auto* steps : {&undoable, &redoable}) {
        for (Step& step : *steps) {
            followRename(step.state, rename);
        }
    }
}

}  // namespace velk
