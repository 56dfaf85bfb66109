// The session's edits of the layout as a whole: ligature rows, undo and redo, the key count, the name and
// details, and storing the layout in the library.
#include "Editor/LayoutEditingSession.hpp"

#include "Core/CustomLayouts/CustomLayout.hpp"
#include "Core/Definitions/LayoutMappingError.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <utility>

namespace velk {

namespace {

std::string trimmed(const std::string& text) {
    auto scalars = text::scalars(text);
    const auto first = std::find_if_not(scalars.begin(), scalars.end(), text::isWhitespaceOrNewline);
    const auto last = std::find_if_not(scalars.rbegin(), scalars.rend(), text::isWhitespaceOrNewline).base();
    return first < last ? text::utf8(std::u32string_view(&*first, static_cast<std::size_t>(last - first))) : "";
}

}  // namespace

bool LayoutEditingSession::canAddLigatureRow() const {
    return ligatureRows_.empty() || ligatureRows_.back().rule().has_value();
}

std::optional<std::size_t> LayoutEditingSession::partWrittenLigatureRow() const {
    const auto found = std::find_if(ligatureRows_.begin(), ligatureRows_.end(),
                                    [](const LigatureRow& row) { return !row.isBlank() && !row.rule(); });
    if (found == ligatureRows_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - ligatureRows_.begin());
}

void LayoutEditingSession::dropBlankLigatureRows() {
    std::erase_if(ligatureRows_, [](const LigatureRow& row) { return row.isBlank(); });
}

void LayoutEditingSession::addLigatureRow() {
    if (!canAddLigatureRow()) {
        fatal("A ligature row was added after an unfinished one");
    }
    if (!leaveFocus()) {
        return;
    }
    ligatureRows_.emplace_back();
    setFocus(FocusTarget::ligature(ligatureRows_.size() - 1, LigatureRow::Slot::first));
    isPaletteOpen_ = true;
    if (hasHardwareKeyboard_) {
        fieldText_ = "";
    }
    refusal_.reset();
}

void LayoutEditingSession::removeLigatureRow(std::size_t at) {
    if (!finishEditing()) {
        return;
    }
    if (at >= ligatureRows_.size()) {
        fatal("A ligature row was removed that does not exist");
    }
    if (const auto rule = ligatureRows_[at].rule()) {
        auto edited = editor_;
        try {
            edited.removeLigatureRule(*rule);
        } catch (const LayoutMappingError& error) {
            refusal_ = Refusal(error, Refusal::Subject::ligatures());
            return;
        }
        editor_ = std::move(edited);
        refusal_.reset();
        saveLive();
    }
    ligatureRows_.erase(ligatureRows_.begin() + static_cast<std::ptrdiff_t>(at));
    setFocus(std::nullopt);
    recordChange();
}

bool LayoutEditingSession::hasUnrecordedEdit() const {
    if (!currentState().hasSameContent(history_.current)) {
        return true;
    }
    return fieldText_ && *fieldText_ != focusedValue();
}

bool LayoutEditingSession::canUndo() const { return !history_.undoable.empty() || hasUnrecordedEdit(); }

bool LayoutEditingSession::canRedo() const { return !history_.redoable.empty() && !hasUnrecordedEdit(); }

void LayoutEditingSession::undo() { travel(&EditHistory::undo); }

void LayoutEditingSession::redo() { travel(&EditHistory::redo); }

void LayoutEditingSession::travel(std::optional<EditHistory::Step> (EditHistory::*direction)()) {
    // A pending edit becomes a step of its own before anything is undone.
    if (!finishEditing()) {
        return;
    }
    setFocus(std::nullopt);
    const auto step = (history_.*direction)();
    if (!step) {
        return;
    }
    editor_.restore(step->state.editor);
    ligatureRows_ = step->state.ligatureRows;
    show(step->place);
    refusal_.reset();
    static_cast<void>(commitName());
    saveLive();
}

void LayoutEditingSession::show(const EditHistory::Place& place) {
    if (place.isLigatures()) {
        return;
    }
    const Face face = *place.face();
    const ShownKeyboard& keyboard = *place.shownKeyboard();
    const auto sizes = variant();
    const bool sharesKeys = std::find(sizes.begin(), sizes.end(), keyboard.size()) != sizes.end();
    if (!((face == Face::tap || face == Face::shift) && sharesKeys)) {
        keyboard_ = keyboard;
    }
    face_ = face;
}

void LayoutEditingSession::setMobileGeometry(MobileGeometry geometry) {
    if (!leaveFocus()) {
        return;
    }
    auto edited = editor_;
    try {
        edited.setMobileGeometry(geometry);
        editor_ = std::move(edited);
        refusal_.reset();
        saveLive();
    } catch (const LayoutMappingError& error) {
        refusal_ = Refusal(error, Refusal::Subject::mobileGeometry(geometry, editor_));
    }
    recordChange();
}

void LayoutEditingSession::commitDetails() {
    editor_.setDescription(trimmed(editor_.description()));
    editor_.setShavianDisplayName(trimmed(editor_.shavianDisplayName()));
    editor_.setShavianDescription(trimmed(editor_.shavianDescription()));
    editor_.setAuthor(trimmed(editor_.author()));
    static_cast<void>(commitName());
    saveLive();
    recordChange();
}

bool LayoutEditingSession::commitName() {
    if (!savesEachChange() || isReplaced_() || editor_.displayName() == committedName_) {
        return true;
    }
    try {
        store(*eachChangeLibrary_);
    } catch (const std::exception& error) {
        return refuseSave(error);
    }
    committedName_ = editor_.displayName();
    refusal_.reset();
    return true;
}

void LayoutEditingSession::store(const CustomLayoutLibrary& library) { editor_.save(library); }

void LayoutEditingSession::saveLive() {
    if (!savesEachChange() || isReplaced_()) {
        return;
    }
    // A name still being typed is stored only when its field is done.
    std::string editedName = editor_.displayName();
    editor_.setDisplayName(committedName_);
    if (editor_.hasUnsavedChanges()) {
        try {
            store(*eachChangeLibrary_);
        } catch (const std::exception& error) {
            static_cast<void>(refuseSave(error));
        }
    }
    editor_.setDisplayName(std::move(editedName));
}

bool LayoutEditingSession::hasUnsavedChanges() const {
    return editor_.hasUnsavedChanges() ||
           std::any_of(ligatureRows_.begin(), ligatureRows_.end(), [](const LigatureRow& row) { return !row.rule(); });
}

bool LayoutEditingSession::canSave() const { return !trimmed(editor_.displayName()).empty(); }

bool LayoutEditingSession::save(const CustomLayoutLibrary& to) {
    if (!canSave() || !finishEditing()) {
        return false;
    }
    setFocus(std::nullopt);
    if (const auto row = partWrittenLigatureRow()) {
        setFocus(FocusTarget::ligature(*row, *ligatureRows_[*row].firstEmptySlot()));
        isPaletteOpen_ = true;
        if (hasHardwareKeyboard_) {
            fieldText_ = focusedValue();
        }
        refusal_ = Refusal::partWrittenLigature();
        return false;
    }
    try {
        store(to);
    } catch (const std::exception& error) {
        return refuseSave(error);
    }
    // A refusal of an earlier save no longer holds once the layout is stored.
    refusal_.reset();
    return true;
}

bool LayoutEditingSession::refuseSave(const std::exception& error) {
    if (const auto* refused = dynamic_cast<const CustomLayoutLibrary::LibraryError*>(&error)) {
        if (refused->kind() == CustomLayoutLibrary::LibraryError::Kind::notFound) {
            refusal_ = Refusal::deleted();
            return false;
        }
        if (auto name = Refusal::refusingName(*refused)) {
            refusal_ = std::move(*name);
            return false;
        }
    }
    refusal_ = Refusal::failedStore(error.what());
    return false;
}

}  // namespace velk
