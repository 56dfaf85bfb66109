// The whole editing state of one custom layout while the editor is open: what is shown and focused, the
// text being typed, the ligature rows, the undo history, the last refusal and when the layout is stored.
#pragma once

#include "Core/CustomLayouts/CustomLayoutEditor.hpp"
#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Definitions/KeyboardSize.hpp"
#include "Core/Definitions/MobileGeometry.hpp"
#include "Editor/EditHistory.hpp"
#include "Editor/LibraryChangeStream.hpp"
#include "Editor/LigatureRow.hpp"
#include "Editor/Refusal.hpp"
#include "Editor/ShownFace.hpp"
#include "Editor/ShownKeyboard.hpp"

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace velk {

// A value: a view copies it, applies one operation and writes it back. Every edit goes through the
// core's editor on a copy, so a refused edit leaves the session as it was apart from the refusal.
// Main thread only.
class LayoutEditingSession {
public:
    using Face = ShownFace;

    enum class Scope { allSizes, thisVariant };

    // A key by its US key token, or one slot of one ligature row.
    class FocusTarget {
    public:
        struct Slot {
            std::size_t row;
            LigatureRow::Slot slot;
            bool operator==(const Slot&) const = default;
        };

        [[nodiscard]] static FocusTarget key(std::string token) { return FocusTarget(std::move(token)); }
        [[nodiscard]] static FocusTarget ligature(std::size_t row, LigatureRow::Slot slot) {
            return FocusTarget(Slot{row, slot});
        }

        // The token of a key; none for a ligature slot.
        [[nodiscard]] const std::string* token() const { return std::get_if<std::string>(&value_); }
        // The row and slot of a ligature slot; none for a key.
        [[nodiscard]] const Slot* ligatureSlot() const { return std::get_if<Slot>(&value_); }

        bool operator==(const FocusTarget&) const = default;

    private:
        explicit FocusTarget(std::variant<std::string, Slot> value) : value_(std::move(value)) {}

        std::variant<std::string, Slot> value_;
    };

    // The letters that no key of one size variant types.
    struct UntypableLetters {
        std::vector<std::string> letters;  // ascending
        std::vector<KeyboardSize> variant;
        bool operator==(const UntypableLetters&) const = default;
    };

    // The focused value and the editor before the first keystroke into the current focus.
    struct BeforeTyping {
        std::string value;
        CustomLayoutEditor editor;
        bool operator==(const BeforeTyping&) const = default;
    };

    // Shows the touch keyboard of the size on the tap face for all sizes. With a library every accepted
    // change is stored there; `until` turning true stops all storing for good.
    LayoutEditingSession(CustomLayoutEditor editor, KeyboardSize lookingAt,
                         std::optional<CustomLayoutLibrary> savingEachChangeTo, std::function<bool()> until);

    // The library's renames and deletions, delivered on the main queue.
    template <class T>
    [[nodiscard]] static LibraryChangeStream<T> libraryChanges(typename LibraryChangeStream<T>::Reader reader) {
        return velk::libraryChanges<T>(std::move(reader));
    }
    [[nodiscard]] static LibraryChangeStream<CustomLayoutLibrary::Rename> renames() { return libraryRenames(); }
    [[nodiscard]] static LibraryChangeStream<CustomLayoutLibrary::Deletion> deletions() { return libraryDeletions(); }

    // State

    [[nodiscard]] const CustomLayoutEditor& editor() const { return editor_; }
    [[nodiscard]] const ShownKeyboard& keyboard() const { return keyboard_; }
    [[nodiscard]] bool hasEditedLigatureLast() const { return hasEditedLigatureLast_; }
    [[nodiscard]] const std::optional<FocusTarget>& focus() const { return focus_; }
    [[nodiscard]] bool isPaletteOpen() const { return isPaletteOpen_; }
    [[nodiscard]] bool hasPickedSuppressor() const { return hasPickedSuppressor_; }
    // Present exactly while the user types into the focus.
    [[nodiscard]] const std::optional<std::string>& fieldText() const { return fieldText_; }
    [[nodiscard]] const std::optional<BeforeTyping>& beforeTyping() const { return beforeTyping_; }
    [[nodiscard]] Face face() const { return face_; }
    [[nodiscard]] Scope scope() const { return scope_; }
    [[nodiscard]] const std::optional<Refusal>& refusal() const { return refusal_; }
    [[nodiscard]] const std::vector<LigatureRow>& ligatureRows() const { return ligatureRows_; }
    [[nodiscard]] bool hasHardwareKeyboard() const { return hasHardwareKeyboard_; }
    [[nodiscard]] const std::optional<CustomLayoutLibrary>& eachChangeLibrary() const { return eachChangeLibrary_; }
    [[nodiscard]] const std::string& committedName() const { return committedName_; }
    [[nodiscard]] const EditHistory& history() const { return history_; }

    // A focus set from outside follows the same rule as one set by an operation: the snapshot goes, and a
    // focus off the ligature rows drops their blank rows.
    void setFocus(std::optional<FocusTarget> focus);
    void setHasHardwareKeyboard(bool attached) { hasHardwareKeyboard_ = attached; }
    // Takes a history carried over from an earlier opening and records the present state into it, so the
    // layout it replaced is one undo away.
    void adoptHistory(EditHistory history);

    // The shown keyboard's size: the desktop keyboard lays out like the full-size one.
    [[nodiscard]] KeyboardSize size() const { return keyboard_.size(); }
    [[nodiscard]] std::vector<std::vector<KeyboardSize>> variants() const;
    // The size variant that lays out the shown keyboard.
    [[nodiscard]] std::vector<KeyboardSize> variant() const { return variant(size()); }
    [[nodiscard]] bool savesEachChange() const { return eachChangeLibrary_.has_value(); }

    // Shown keyboard, faces and scope; each does nothing when typed text in the focus is refused.

    void lookAt(ShownKeyboard keyboard);
    // The depicted device changed size; ligature editing goes on undisturbed.
    void followDevice(KeyboardSize size);
    void switchFace(Face face);
    void switchScope(Scope scope);
    void tapShiftKey();
    // Only on the desktop keyboard.
    void tapOptionKey();
    // Finishes the editing of the focus and clears it; false, changing nothing else, when the typed text
    // is refused.
    [[nodiscard]] bool leaveFocus();

    // Key sets for drawing the keyboard, over the tokens the shown variant places

    [[nodiscard]] std::optional<std::string> focusedToken() const;
    [[nodiscard]] std::optional<CustomLayoutEditor::EditedFace> focusedFace() const;
    // The key's face as shown on the current face; none when the variant does not place it.
    [[nodiscard]] std::optional<CustomLayoutEditor::EditedFace> face(const std::string& of) const;
    [[nodiscard]] std::vector<std::string> sizeSpecificTokens() const;
    [[nodiscard]] std::vector<std::string> dottedTokens() const;
    [[nodiscard]] std::vector<std::string> highlightedTokens() const;
    // The keys a phone does not have; none on the option faces.
    [[nodiscard]] std::vector<std::string> darkenedTokens() const;
    [[nodiscard]] std::vector<std::string> automaticTokens() const;
    // Every key in placement order, then every ligature slot row by row: the order of Tab.
    [[nodiscard]] std::vector<FocusTarget> focusTargets() const;
    [[nodiscard]] std::vector<UntypableLetters> untypableLetters() const;
    // A later touch arrangement would leave fewer letters untypable.
    [[nodiscard]] bool canTypeMoreOnWiderMobileGeometry() const;

    // The library renamed a layout; only a rename of this stored layout is taken on.
    void follow(const CustomLayoutLibrary::Rename& rename);
    [[nodiscard]] bool isDeleted(const CustomLayoutLibrary::Deletion& deletion) const;

    // Focus, typing and palette

    // A click on a key or ligature slot; a second click on the focus starts typing into it.
    void tap(const FocusTarget& target);
    // Tab, Shift-Tab and the arrows; past the last slot a blank ligature row is started.
    void moveFocus(std::ptrdiff_t by);
    void escape();
    // The field's whole text after each change.
    void type(const std::string& text);
    void pick(const std::string& glyph);
    [[nodiscard]] bool canPick(std::string_view glyph) const;
    void dismissPalette();
    // The current text of the focused key face or slot; a focus must be present.
    [[nodiscard]] std::string focusedValue() const;
    [[nodiscard]] std::vector<std::vector<std::string>> paletteGroups() const;

    // Ligature rows, undo and redo, key count, name and details, saving

    [[nodiscard]] bool canAddLigatureRow() const;
    void addLigatureRow();
    void removeLigatureRow(std::size_t at);
    // The layout or the text being typed differs from what the history recorded last: the glyph field then
    // keeps Ctrl+Z for its own typing.
    [[nodiscard]] bool hasUnrecordedEdit() const;
    [[nodiscard]] bool canUndo() const;
    [[nodiscard]] bool canRedo() const;
    void undo();
    void redo();
    void setMobileGeometry(MobileGeometry geometry);

    // Written through as the user types; nothing is stored or recorded until commitDetails().
    [[nodiscard]] const std::string& displayName() const { return editor_.displayName(); }
    [[nodiscard]] const std::string& description() const { return editor_.description(); }
    [[nodiscard]] const std::string& shavianDisplayName() const { return editor_.shavianDisplayName(); }
    [[nodiscard]] const std::string& shavianDescription() const { return editor_.shavianDescription(); }
    [[nodiscard]] const std::string& author() const { return editor_.author(); }
    void setDisplayName(std::string text) { editor_.setDisplayName(std::move(text)); }
    void setDescription(std::string text) { editor_.setDescription(std::move(text)); }
    void setShavianDisplayName(std::string text) { editor_.setShavianDisplayName(std::move(text)); }
    void setShavianDescription(std::string text) { editor_.setShavianDescription(std::move(text)); }
    void setAuthor(std::string text) { editor_.setAuthor(std::move(text)); }
    // The end of editing a detail field: trims the texts but the display name, stores and records.
    void commitDetails();
    // Under live saving stores a changed display name at once; false when the library refuses it.
    bool commitName();

    // Work the library does not hold yet, unfinished ligature rows included.
    [[nodiscard]] bool hasUnsavedChanges() const;
    [[nodiscard]] bool canSave() const;
    // Saving on request; false when nothing was stored, with the refusal saying why.
    bool save(const CustomLayoutLibrary& to);

    // Status texts

    // The status-line hint for the current focus.
    [[nodiscard]] std::optional<std::string> note() const;
    // How far key edits reach.
    [[nodiscard]] std::string scopeNote() const;
    [[nodiscard]] std::optional<std::string> mouseoverOfKey(const std::string& token) const;
    // The mouseover of a modifier key on any drawn keyboard; none for other keys.
    [[nodiscard]] static std::optional<std::string> mouseoverOfModifierKey(std::string_view token);

    bool operator==(const LayoutEditingSession& other) const;

private:
    [[nodiscard]] std::vector<KeyboardSize> variant(KeyboardSize layingOut) const;
    [[nodiscard]] bool isOptionFaceShown() const { return isOptionFace(face_); }
    [[nodiscard]] EditHistory::State currentState() const;
    [[nodiscard]] EditHistory::Place placeOfCurrentChange() const;
    void recordChange();
    // Clears a refusal about the keys or ligatures on screen; one about the key count or name stays.
    void dropLocalRefusal();
    // Under live saving a failed store is said again whenever another refusal clears, until a store
    // succeeds: the layout on screen is not in the library, and must not read as saved.
    void clearRefusal();
    void forgetFailedStore();
    [[nodiscard]] static std::vector<LigatureRow> ligatureRows(const CustomLayoutEditor& of);

    [[nodiscard]] bool finishEditing();
    [[nodiscard]] bool commitIntoFocus(const std::string& text);
    [[nodiscard]] bool commit(const std::string& text, const std::string& to);
    [[nodiscard]] bool commit(const std::string& text, LigatureRow::Slot into, std::size_t ofRow);
    void switchSuppressor();
    [[nodiscard]] static std::string suppressed(const std::string& text);
    [[nodiscard]] static std::string lastGlyph(const std::string& of);

    [[nodiscard]] std::optional<std::size_t> partWrittenLigatureRow() const;
    void dropBlankLigatureRows();
    void show(const EditHistory::Place& place);
    void travel(std::optional<EditHistory::Step> (EditHistory::*direction)());
    void store(const CustomLayoutLibrary& library);
    void saveLive();
    bool refuseSave(const std::exception& error);

    CustomLayoutEditor editor_;
    ShownKeyboard keyboard_;
    bool hasEditedLigatureLast_ = false;
    std::optional<FocusTarget> focus_;
    bool isPaletteOpen_ = false;
    bool hasPickedSuppressor_ = false;
    std::optional<std::string> fieldText_;
    std::optional<BeforeTyping> beforeTyping_;
    Face face_ = Face::tap;
    Scope scope_ = Scope::allSizes;
    std::optional<Refusal> refusal_;
    std::vector<LigatureRow> ligatureRows_;
    bool hasHardwareKeyboard_ = false;
    std::optional<CustomLayoutLibrary> eachChangeLibrary_;
    std::function<bool()> isReplaced_;
    std::string committedName_;
    EditHistory history_;
    std::optional<Refusal> failedStore_;
};

}  // namespace velk

template <>
struct std::hash<velk::LayoutEditingSession::FocusTarget> {
    std::size_t operator()(const velk::LayoutEditingSession::FocusTarget& target) const noexcept {
        if (const auto* token = target.token()) {
            return std::hash<std::string>{}(*token);
        }
        const auto* slot = target.ligatureSlot();
        return ~(slot->row * 3 + static_cast<std::size_t>(slot->slot));
    }
};
