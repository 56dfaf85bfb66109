// The editor's own undo and redo: whole snapshots of the edited layout and its ligature rows, each with
// the place where the change was made, so that undoing a change also shows the user where it happened.
#pragma once

#include "Core/CustomLayouts/CustomLayoutEditor.hpp"
#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Editor/LigatureRow.hpp"
#include "Editor/ShownFace.hpp"
#include "Editor/ShownKeyboard.hpp"

#include <optional>
#include <vector>

namespace velk {

struct EditHistory {
    // Where a change was made: on a keyboard while a face was shown, or in the ligature rows.
    class Place {
    public:
        [[nodiscard]] static Place keyboard(ShownKeyboard keyboard, ShownFace face) { return Place(keyboard, face); }
        [[nodiscard]] static Place ligatures() { return Place(); }

        [[nodiscard]] bool isLigatures() const { return !keyboard_; }
        // The keyboard and face of a change on the keys; none for the ligature rows.
        [[nodiscard]] const std::optional<ShownKeyboard>& shownKeyboard() const { return keyboard_; }
        [[nodiscard]] const std::optional<ShownFace>& face() const { return face_; }

        bool operator==(const Place&) const = default;

    private:
        Place() = default;
        Place(ShownKeyboard keyboard, ShownFace face) : keyboard_(keyboard), face_(face) {}

        std::optional<ShownKeyboard> keyboard_;
        std::optional<ShownFace> face_;
    };

    struct State {
        CustomLayoutEditor editor;
        // Without blank rows.
        std::vector<LigatureRow> ligatureRows;

        // The layouts have the same content (where and whether they are stored aside) and the rows are equal.
        [[nodiscard]] bool hasSameContent(const State& other) const;
        bool operator==(const State&) const = default;
    };

    // The state before a change, and where that change was made.
    struct Step {
        State state;
        Place place;
        bool operator==(const Step&) const = default;
    };

    explicit EditHistory(State current) : current(std::move(current)) {}

    // Makes the state current, keeping the one it replaces as a step made at the place; a state with the
    // same content as the current one is no change and records nothing.
    void record(State state, Place madeAt);
    // The step undone, whose state is now current, or none when there is nothing to undo.
    std::optional<Step> undo();
    // The step redone, whose state is now current, or none when there is nothing to redo.
    std::optional<Step> redo();
    // Gives every recorded state of the renamed layout its new display name.
    void follow(const CustomLayoutLibrary::Rename& rename);

    State current;
    // Oldest first; the last is undone first.
    std::vector<Step> undoable;
    // The last is redone first.
    std::vector<Step> redoable;

    bool operator==(const EditHistory&) const = default;
};

}  // namespace velk
