/*
 * Turns clicks, typing and palette picks into edits of a layout, and keeps focus, glyph field,
 * palette, ligature rows, history and refusal consistent with one another. Input moves from tap()
 * or moveFocus() through type() or pick() to commitIntoFocus(), where one of the commit()
 * overloads tries the edit on a copy and adopts it unless a LayoutMappingError is thrown.
 * Switching face, scope or geometry first goes through leaveFocus(), which commits pending text
 * and stops the switch when it is refused. Finished edits reach the history through
 * recordChange(); when each change is saved, saveLive() also stores them in the library.
 */
#include "Editor/LayoutEditingSession.hpp"

#include "Core/CustomLayouts/CustomLayout.hpp"
#include "Core/Definitions/KeyBinding.hpp"
#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Definitions/LigatureRule.hpp"
#include "Core/Definitions/USKeyToken.hpp"
#include "Editor/VariantName.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <string_view>
#include <utility>

namespace velk {

namespace {

std::size_t untypableCount(const CustomLayoutEditor& editor) {
    std::size_t count = 0;
    for (const auto& variant : editor.layoutTemplate().variants()) {
        count += editor.untypableLetters(variant).size();
    }
    return count;
}

constexpr std::string_view suppressor = KeyBinding::ligatureSuppressor;

// Offered together at the end of the second palette group, whatever the template makes of them.
const std::array<std::string, 11> punctuation{"\u00B7", ".", ",", ":", ";", "'", "\"", "(", ")", "!", "?"};
// Template faces a key should not be offered: they stand for typing behaviours, not glyphs.
const std::set<std::string, std::less<>> facesNotOffered{"\u2026", "\u2013", "\u2014"};

bool isSuppressed(std::string_view text) { return text.starts_with(suppressor); }

bool isOutsideASCII(const std::string& text) {
    // Bytes of a non-ASCII character in UTF-8 are 0x80 or above; without the cast, a signed char
    // would be negative and the comparison could not succeed.
    return std::any_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
}

template <class Range, class Value>
bool holds(const Range& range, const Value& value) {
    return std::find(range.begin(), range.end(), value) != range.end();
}

std::string trimmed(const std::string& text) {
    auto scalars = text::scalars(text);
    // For "  ab " first is index 2 and last is index 4, so two scalars are kept. Text of
    // whitespace alone puts first at the end and last at the start, and the comparison below
    // returns an empty string without dereferencing an end iterator.
    const auto first = std::find_if_not(scalars.begin(), scalars.end(), text::isWhitespaceOrNewline);
    const auto last = std::find_if_not(scalars.rbegin(), scalars.rend(), text::isWhitespaceOrNewline).base();
    return first < last ? text::utf8(std::u32string_view(&*first, static_cast<std::size_t>(last - first))) : "";
}

// The verb for a click of the pointer, shared by every hint that asks for one.
constexpr std::string_view clickVerb = "Click";
constexpr std::string_view darkenedKeyNote = "A phone does not have this key";
constexpr std::string_view sizeSpecificKeyNote = "This key differs on another size";

bool holds(const std::vector<std::string>& tokens, const std::string& token) {
    return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
}

}  // namespace

// The rows, committed name and first history state are all read from editor_, so it has to be
// initialised before them. The until callback must be callable when a library is given, because
// saving asks it whether the session has been replaced.
LayoutEditingSession::LayoutEditingSession(CustomLayoutEditor editor, KeyboardSize lookingAt,
                                           std::optional<CustomLayoutLibrary> savingEachChangeTo,
                                           std::function<bool()> until)
    : editor_(std::move(editor)),
      keyboard_(ShownKeyboard::device(lookingAt)),
      ligatureRows_(ligatureRows(editor_)),
      eachChangeLibrary_(std::move(savingEachChangeTo)),
      isReplaced_(std::move(until)),
      committedName_(editor_.displayName()),
      history_(EditHistory::State{editor_, ligatureRows_}) {}

// Libraries count as the same when their directories match. isReplaced_ takes no part, since two
// std::function objects cannot be compared.
bool LayoutEditingSession::operator==(const LayoutEditingSession& other) const {
    const auto sameLibrary = [](const auto& a, const auto& b) {
        return a.has_value() == b.has_value() && (!a || a->directory() == b->directory());
    };
    return editor_ == other.editor_ && keyboard_ == other.keyboard_ &&
           hasEditedLigatureLast_ == other.hasEditedLigatureLast_ && focus_ == other.focus_ &&
           isPaletteOpen_ == other.isPaletteOpen_ && hasPickedSuppressor_ == other.hasPickedSuppressor_ &&
           fieldText_ == other.fieldText_ && beforeTyping_ == other.beforeTyping_ && face_ == other.face_ &&
           scope_ == other.scope_ && refusal_ == other.refusal_ && ligatureRows_ == other.ligatureRows_ &&
           hasHardwareKeyboard_ == other.hasHardwareKeyboard_ &&
           sameLibrary(eachChangeLibrary_, other.eachChangeLibrary_) && committedName_ == other.committedName_ &&
           history_ == other.history_ && failedStore_ == other.failedStore_;
}

std::vector<LigatureRow> LayoutEditingSession::ligatureRows(const CustomLayoutEditor& of) {
    std::vector<LigatureRow> rows;
    for (const auto& rule : velk::ligatureRules(of.layout().customizable)) {
        rows.emplace_back(rule);
    }
    return rows;
}

void LayoutEditingSession::setFocus(std::optional<FocusTarget> focus) {
    focus_ = std::move(focus);
    // The value to return to belongs to the focus being left; kept, it would let commit() restore
    // an earlier editor when the same text is typed into another key.
    beforeTyping_.reset();
    if (focus_) {
        hasEditedLigatureLast_ = focus_->ligatureSlot() != nullptr;
    } else {
        // The field and palette sit over the focus; without one they cannot stay open.
        fieldText_.reset();
        isPaletteOpen_ = false;
        hasPickedSuppressor_ = false;
    }
    // Blank rows go when the focus is on a key or nowhere. With a ligature slot focused they stay,
    // because the focused row may be blank itself and erasing rows would shift the index the focus
    // holds.
    if (!focus_ || focus_->token()) {
        dropBlankLigatureRows();
    }
}

// The adopted history ends at its former owner's state, so recording afterwards adds this
// session's layout as a further step that undo can take back.
void LayoutEditingSession::adoptHistory(EditHistory history) {
    history_ = std::move(history);
    recordChange();
}

std::vector<std::vector<KeyboardSize>> LayoutEditingSession::variants() const {
    return editor_.layoutTemplate().variants();
}

std::vector<KeyboardSize> LayoutEditingSession::variant(KeyboardSize layingOut) const {
    for (auto& candidate : variants()) {
        if (holds(candidate, layingOut)) {
            return std::move(candidate);
        }
    }
    fatal("A keyboard size that no variant of the template lays out");
}

// Blank rows are left out, so adding or dropping an empty row does not differ from the recorded
// state; part-written rows are kept and can be undone.
EditHistory::State LayoutEditingSession::currentState() const {
    EditHistory::State state{editor_, {}};
    std::copy_if(ligatureRows_.begin(), ligatureRows_.end(), std::back_inserter(state.ligatureRows),
                 [](const LigatureRow& row) { return !row.isBlank(); });
    return state;
}

EditHistory::Place LayoutEditingSession::placeOfCurrentChange() const {
    // Has to run before the new state is recorded, as the comparison is with the last recorded
    // rows. When the rows differ, the change is placed at the ligatures even if a key changed too.
    if (currentState().ligatureRows != history_.current.ligatureRows) {
        return EditHistory::Place::ligatures();
    }
    return EditHistory::Place::keyboard(keyboard_, face_);
}

void LayoutEditingSession::recordChange() { history_.record(currentState(), placeOfCurrentChange()); }

void LayoutEditingSession::dropLocalRefusal() {
    if (refusal_ && (refusal_->subject.kind() == Refusal::Subject::Kind::keys ||
                     refusal_->subject.kind() == Refusal::Subject::Kind::ligatures)) {
        clearRefusal();
    }
}

bool LayoutEditingSession::leaveFocus() {
    if (!finishEditing()) {
        return false;
    }
    setFocus(std::nullopt);
    return true;
}

void LayoutEditingSession::lookAt(ShownKeyboard keyboard) {
    const bool leavesOptionFaces = isOptionFaceShown() && !keyboard.isDesktop();
    // The focus survives a change of keyboard when it is absent or on a key, the new size belongs
    // to the same variant, and no option face has to be left. Pending text then stays in the
    // field; otherwise it must be committed first, and a refusal keeps the old keyboard.
    const bool focusMayStay = holds(variant(), keyboard.size()) && (!focus_ || focus_->token()) && !leavesOptionFaces;
    if (!focusMayStay) {
        if (!leaveFocus()) {
            return;
        }
        if (leavesOptionFaces) {
            // Touch keyboards have no option faces, so option falls back to tap and option with
            // Shift to shift.
            face_ = face_ == Face::option ? Face::tap : Face::shift;
        }
    }
    keyboard_ = keyboard;
    dropLocalRefusal();
}

void LayoutEditingSession::followDevice(KeyboardSize size) {
    // lookAt() would leave a ligature focus and finish its text. A ligature does not depend on the
    // keyboard, so a device change swaps the keyboard underneath and leaves the typing alone.
    if (!focus_ || !focus_->ligatureSlot()) {
        lookAt(ShownKeyboard::device(size));
        return;
    }
    keyboard_ = ShownKeyboard::device(size);
    // Option faces exist on the desktop keyboard only; the ligature focus is unaffected by the face.
    if (isOptionFaceShown()) {
        face_ = face_ == Face::option ? Face::tap : Face::shift;
    }
}

void LayoutEditingSession::switchFace(Face face) {
    if (face != Face::tap && face != Face::shift && !keyboard_.isDesktop()) {
        fatal("An option face was asked for on a touch keyboard");
    }
    if (!leaveFocus()) {
        return;
    }
    face_ = face;
    dropLocalRefusal();
}

void LayoutEditingSession::switchScope(Scope scope) {
    // Leaving first commits pending text with the scope it was typed under; commit() reads scope_
    // at that moment.
    if (!leaveFocus()) {
        return;
    }
    scope_ = scope;
}

void LayoutEditingSession::tapShiftKey() {
    if (!leaveFocus()) {
        return;
    }
    // Changed after leaveFocus(), because committing pending text writes to the face in face_.
    face_ = afterShiftClick(face_);
    dropLocalRefusal();
}

void LayoutEditingSession::tapOptionKey() {
    if (!keyboard_.isDesktop()) {
        fatal("The Option key was clicked on a touch keyboard");
    }
    if (!leaveFocus()) {
        return;
    }
    face_ = afterOptionClick(face_);
    dropLocalRefusal();
}

std::optional<std::string> LayoutEditingSession::focusedToken() const {
    if (focus_ && focus_->token()) {
        return *focus_->token();
    }
    return std::nullopt;
}

std::optional<CustomLayoutEditor::EditedFace> LayoutEditingSession::focusedFace() const {
    const auto token = focusedToken();
    return token ? face(*token) : std::nullopt;
}

std::optional<CustomLayoutEditor::EditedFace> LayoutEditingSession::face(const std::string& of) const {
    switch (face_) {
        case Face::tap:
            return editor_.tapFace(of, variant());
        case Face::shift:
            return editor_.shiftFace(of, variant());
        case Face::option:
        case Face::optionShift: {
            const bool shifted = face_ == Face::optionShift;
            // A key without a shifted counterpart has no face here, so callers get nothing rather
            // than an empty face.
            if (shifted && !USKeyToken::shiftedOfBase().contains(of)) {
                return std::nullopt;
            }
            return CustomLayoutEditor::EditedFace{.face = editor_.optionFace(of, shifted),
                                                  .isSizeSpecific = false,
                                                  .isAutomatic = editor_.isOptionFaceAutomatic(of, shifted)};
        }
    }
    fatal("A face outside its four cases");
}

std::vector<std::string> LayoutEditingSession::sizeSpecificTokens() const {
    std::vector<std::string> tokens;
    if (isOptionFaceShown()) {
        return tokens;
    }
    for (auto& token : editor_.placedTokens(variant())) {
        const auto shown = face(token);
        if (shown && shown->isSizeSpecific) {
            tokens.push_back(std::move(token));
        }
    }
    return tokens;
}

std::vector<std::string> LayoutEditingSession::dottedTokens() const {
    // The same tokens are dotted when edits reach all sizes and highlighted when they reach this
    // variant, so at least one of the two lists is empty.
    return scope_ == Scope::allSizes ? sizeSpecificTokens() : std::vector<std::string>{};
}

std::vector<std::string> LayoutEditingSession::highlightedTokens() const {
    return scope_ == Scope::thisVariant ? sizeSpecificTokens() : std::vector<std::string>{};
}

std::vector<std::string> LayoutEditingSession::darkenedTokens() const {
    std::vector<std::string> tokens;
    if (isOptionFaceShown()) {
        return tokens;
    }
    const auto onPhone = editor_.placedTokens(variant(KeyboardSize::compact));
    for (auto& token : editor_.placedTokens(variant())) {
        if (std::find(onPhone.begin(), onPhone.end(), token) == onPhone.end()) {
            tokens.push_back(std::move(token));
        }
    }
    return tokens;
}

std::vector<std::string> LayoutEditingSession::automaticTokens() const {
    std::vector<std::string> tokens;
    for (auto& token : editor_.placedTokens(variant())) {
        const auto shown = face(token);
        if (shown && shown->isAutomatic) {
            tokens.push_back(std::move(token));
        }
    }
    return tokens;
}

// The order matters: moveFocus() steps through this list, keys first, then the slots row by row,
// and tap() accepts a target only if it is listed.
std::vector<LayoutEditingSession::FocusTarget> LayoutEditingSession::focusTargets() const {
    std::vector<FocusTarget> targets;
    for (auto& token : editor_.placedTokens(variant())) {
        targets.push_back(FocusTarget::key(std::move(token)));
    }
    for (std::size_t row = 0; row < ligatureRows_.size(); ++row) {
        for (const auto slot : LigatureRow::allSlots) {
            targets.push_back(FocusTarget::ligature(row, slot));
        }
    }
    return targets;
}

std::vector<LayoutEditingSession::UntypableLetters> LayoutEditingSession::untypableLetters() const {
    std::vector<UntypableLetters> result;
    for (auto& sizes : variants()) {
        const auto letters = editor_.untypableLetters(sizes);
        if (!letters.empty()) {
            // A set already holds its letters in ascending order.
            result.push_back({{letters.begin(), letters.end()}, std::move(sizes)});
        }
    }
    return result;
}

bool LayoutEditingSession::canTypeMoreOnWiderMobileGeometry() const {
    const auto count = untypableCount(editor_);
    if (count == 0) {
        return false;
    }
    // The search starts just past the current geometry, so it relies on the list running from
    // narrow to wide and containing the current one.
    const auto current = std::find(allMobileGeometries.begin(), allMobileGeometries.end(), editor_.mobileGeometry());
    for (auto wider = std::next(current); wider != allMobileGeometries.end(); ++wider) {
        // Each trial runs on a copy. A geometry the layout cannot take is skipped, and one wider
        // geometry with a smaller count is enough: 3 untypable letters now and 2 in a trial give
        // true.
        auto trial = editor_;
        try {
            trial.setMobileGeometry(*wider);
        } catch (const LayoutMappingError&) {
            continue;
        }
        if (untypableCount(trial) < count) {
            return true;
        }
    }
    return false;
}

void LayoutEditingSession::follow(const CustomLayoutLibrary::Rename& rename) {
    if (editor_.storedName() != rename.from) {
        return;
    }
    if (committedName_ == rename.from) {
        committedName_ = rename.to;
    }
    editor_.follow(rename);
    // The editors kept for typing back and for undo must follow too, or restoring one could bring
    // back the old stored name.
    if (beforeTyping_) {
        beforeTyping_->editor.follow(rename);
    }
    history_.follow(rename);
}

bool LayoutEditingSession::isDeleted(const CustomLayoutLibrary::Deletion& deletion) const {
    return editor_.storedName() == deletion.name;
}

std::string LayoutEditingSession::suppressed(const std::string& text) {
    return isSuppressed(text) ? text : std::string(suppressor) + text;
}

// "abc" becomes "c", and a suppressor followed by "ab" becomes the suppressor followed by "b". A
// suppressor on its own is kept, and empty text stays empty.
std::string LayoutEditingSession::lastGlyph(const std::string& of) {
    if (isSuppressed(of)) {
        const auto rest = std::string_view(of).substr(suppressor.size());
        return std::string(suppressor) + text::lastGrapheme(rest).value_or("");
    }
    return text::lastGrapheme(of).value_or("");
}

// A key without a face reads as empty text, which is also what commit() takes as a request to
// remove the face.
std::string LayoutEditingSession::focusedValue() const {
    if (!focus_) {
        fatal("The focused value was asked for without a focus");
    }
    if (const auto* slot = focus_->ligatureSlot()) {
        return ligatureRows_.at(slot->row)[slot->slot];
    }
    const auto shown = focusedFace();
    return shown ? shown->face.value_or("") : "";
}

void LayoutEditingSession::tap(const FocusTarget& target) {
    if (!holds(focusTargets(), target)) {
        fatal("A click on a key or ligature slot the editor does not show");
    }
    // A click on the target already focused swaps the palette for the glyph field; if the field is
    // open it changes nothing.
    if (focus_ == target) {
        if (!fieldText_) {
            isPaletteOpen_ = false;
            hasPickedSuppressor_ = false;
            fieldText_ = focusedValue();
        }
        return;
    }
    const bool wasTyping = fieldText_.has_value();
    if (!finishEditing()) {
        return;
    }
    setFocus(target);
    clearRefusal();
    // With a hardware keyboard both palette and field open. Without one, a first click opens the
    // palette alone, while a click made during typing carries the field over to the new target and
    // leaves the palette shut.
    if (!wasTyping || hasHardwareKeyboard_) {
        isPaletteOpen_ = true;
    }
    if (!hasHardwareKeyboard_ && !wasTyping) {
        return;
    }
    fieldText_ = focusedValue();
}

void LayoutEditingSession::moveFocus(std::ptrdiff_t by) {
    const auto targets = focusTargets();
    const auto found = focus_ ? std::find(targets.begin(), targets.end(), *focus_) : targets.end();
    if (found == targets.end()) {
        fatal("The focus was moved from a place the editor does not show");
    }
    // Checked before anything is finished, so stepping back from the first target leaves even
    // pending text as it was.
    const auto index = (found - targets.begin()) + by;
    if (index < 0) {
        return;
    }
    if (!finishEditing()) {
        return;
    }
    if (static_cast<std::size_t>(index) < targets.size()) {
        setFocus(targets[static_cast<std::size_t>(index)]);
    } else {
        ligatureRows_.emplace_back();
        setFocus(FocusTarget::ligature(ligatureRows_.size() - 1, LigatureRow::Slot::first));
    }
    fieldText_ = focusedValue();
    clearRefusal();
}

void LayoutEditingSession::escape() {
    // With the palette open, one escape closes it and keeps the focus and field; the next one
    // leaves the focus.
    if (isPaletteOpen_) {
        dismissPalette();
    } else if (!leaveFocus()) {
        return;
    }
    dropLocalRefusal();
}

bool LayoutEditingSession::finishEditing() {
    // Text equal to the current value is not committed. A refused text is replaced by the value
    // the focus still has, and the false result tells callers to leave focus, keyboard and scope
    // as they are.
    if (fieldText_ && *fieldText_ != focusedValue() && !commitIntoFocus(*fieldText_)) {
        fieldText_ = focusedValue();
        return false;
    }
    fieldText_.reset();
    // Live typing changes editor_ without recording, so a run of typed glyphs enters the history
    // here as one step.
    recordChange();
    dismissPalette();
    return true;
}

void LayoutEditingSession::type(const std::string& typed) {
    if (!fieldText_) {
        fatal("Text was typed into the editor without a glyph field");
    }
    // hasPickedSuppressor_ must be read before dismissPalette() resets it.
    std::string text = hasPickedSuppressor_ ? suppressed(typed) : typed;
    dismissPalette();
    // Kept from the first keystroke on this focus, so the value to return to is the one from
    // before typing, not the previous glyph.
    if (!beforeTyping_) {
        beforeTyping_ = BeforeTyping{focusedValue(), editor_};
    }
    // An option face may hold a whole text; anything else holds the glyph typed last.
    if (!(focus_->token() && isOptionFaceShown())) {
        text = lastGlyph(text);
    }
    fieldText_ = text;
    // When changes are saved as they happen, the glyph is committed at once and a refusal puts the
    // old value back in the field. Otherwise it waits in the field for finishEditing().
    if (savesEachChange() && text != focusedValue() && !commitIntoFocus(text)) {
        fieldText_ = focusedValue();
    }
}

void LayoutEditingSession::pick(const std::string& glyph) {
    if (!focus_ || !isPaletteOpen_ || !canPick(glyph)) {
        fatal("A palette pick the palette does not offer");
    }
    // The suppressor is a toggle that keeps the focus and palette open for a letter to follow;
    // other glyphs end the edit.
    if (glyph == suppressor) {
        switchSuppressor();
        return;
    }
    const std::string picked = hasPickedSuppressor_ ? suppressed(glyph) : glyph;
    if (picked != focusedValue() && !commitIntoFocus(picked)) {
        return;
    }
    fieldText_.reset();
    recordChange();
    dismissPalette();
    setFocus(std::nullopt);
}

bool LayoutEditingSession::canPick(std::string_view glyph) const {
    if (!isSuppressed(glyph)) {
        return true;
    }
    // Suppressed glyphs belong on the tap and shift faces of keys; paletteGroups() offers the
    // suppressor under the same condition.
    return focus_ && focus_->token() && (face_ == Face::tap || face_ == Face::shift);
}

void LayoutEditingSession::dismissPalette() {
    isPaletteOpen_ = false;
    hasPickedSuppressor_ = false;
}

void LayoutEditingSession::switchSuppressor() {
    // The first pick remembers the layout and commits the bare suppressor, so it can also stand
    // alone. If that is refused the memory is dropped, and the next pick tries again.
    if (!beforeTyping_) {
        beforeTyping_ = BeforeTyping{focusedValue(), editor_};
        if (focusedValue() == suppressor || commitIntoFocus(std::string(suppressor))) {
            hasPickedSuppressor_ = true;
        } else {
            beforeTyping_.reset();
        }
    } else {
        // A second pick takes the suppressor back. beforeTyping_ is reset after the commit,
        // because commit() recognises the earlier value by it and restores the whole earlier
        // editor.
        const std::string earlier = beforeTyping_->value;
        hasPickedSuppressor_ = earlier != focusedValue() && !commitIntoFocus(earlier);
        beforeTyping_.reset();
    }
    if (fieldText_) {
        fieldText_ = focusedValue();
    }
}

bool LayoutEditingSession::commitIntoFocus(const std::string& text) {
    if (const auto* slot = focus_->ligatureSlot()) {
        return commit(text, slot->slot, slot->row);
    }
    return commit(text, *focus_->token());
}

bool LayoutEditingSession::commit(const std::string& text, const std::string& to) {
    if (beforeTyping_ && text == beforeTyping_->value) {
        // Typing back what the key had brings back exactly the earlier layout.
        editor_.restore(beforeTyping_->editor);
        clearRefusal();
        saveLive();
        return true;
    }
    const auto reach = scope_ == Scope::thisVariant ? CustomLayoutEditor::EditScope::only(variant())
                                                    : CustomLayoutEditor::EditScope::allSizes();
    // Edited as a copy, so a setter that throws leaves editor_ as it was.
    auto edited = editor_;
    try {
        switch (face_) {
            case Face::tap:
                // Empty text removes the face instead of setting an empty one.
                text.empty() ? edited.removeTapFace(to, reach) : edited.setTapFace(text, to, reach);
                break;
            case Face::shift:
                text.empty() ? edited.removeShiftFace(to, reach) : edited.setShiftFace(text, to, reach);
                break;
            case Face::option:
            case Face::optionShift:
                edited.setOptionFace(text.empty() ? std::nullopt : std::optional(text), to, face_ == Face::optionShift);
                break;
        }
    } catch (const LayoutMappingError& error) {
        refusal_ = Refusal(error, Refusal::Subject::keys());
        return false;
    }
    editor_ = std::move(edited);
    clearRefusal();
    saveLive();
    return true;
}

bool LayoutEditingSession::commit(const std::string& text, LigatureRow::Slot into, std::size_t ofRow) {
    if (ofRow >= ligatureRows_.size()) {
        fatal("A ligature letter was committed into a row that does not exist");
    }
    const auto oldRule = ligatureRows_[ofRow].rule();
    auto row = ligatureRows_[ofRow];
    row.set(into, text);
    const auto newRule = row.rule();
    auto edited = editor_;
    try {
        // The old rule goes before the new one is added, and both steps run on the copy, so a
        // refused new rule does not cost the old one. A row that becomes part-written has no rule:
        // its old rule is removed from the layout while the row stays on screen.
        if (oldRule) {
            edited.removeLigatureRule(*oldRule);
        }
        if (newRule) {
            edited.addLigatureRule(*newRule);
        }
    } catch (const LayoutMappingError& error) {
        refusal_ = Refusal(error, Refusal::Subject::ligatures());
        return false;
    }
    editor_ = std::move(edited);
    ligatureRows_[ofRow] = std::move(row);
    clearRefusal();
    saveLive();
    return true;
}

std::vector<std::vector<std::string>> LayoutEditingSession::paletteGroups() const {
    const bool isKeyFocused = focus_ && focus_->token();
    if (isKeyFocused && isOptionFaceShown()) {
        return {editor_.optionPalette(face_ == Face::optionShift)};
    }
    const auto palette = isKeyFocused ? editor_.palette() : editor_.palette().ligatureGlyphs();
    std::vector<std::string> marks;
    // Punctuation is taken out here and appended afterwards, so a comma appears once even when the
    // template supplies it too.
    std::copy_if(palette.variantsAndMarks.begin(), palette.variantsAndMarks.end(), std::back_inserter(marks),
                 [](const std::string& mark) { return !holds(punctuation, mark); });
    marks.insert(marks.end(), punctuation.begin(), punctuation.end());
    if (isKeyFocused) {
        marks.emplace_back(suppressor);
    }
    std::vector<std::string> faces;
    // Needs marks to be complete: template faces already among them are left out, as are plain
    // ASCII faces and the typing behaviours.
    std::copy_if(palette.templateFaces.begin(), palette.templateFaces.end(), std::back_inserter(faces),
                 [&](const std::string& face) {
                     return isOutsideASCII(face) && !facesNotOffered.contains(face) && !holds(marks, face);
                 });
    return {palette.letters, std::move(marks), std::move(faces)};
}

bool LayoutEditingSession::canAddLigatureRow() const {
    return ligatureRows_.empty() || ligatureRows_.back().rule().has_value();
}

std::optional<std::size_t> LayoutEditingSession::partWrittenLigatureRow() const {
    // A blank row does not count as part-written; it is dropped instead of blocking a save.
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
    // Leaving the focus may erase blank rows, so the index of the new row is taken from the size
    // after it has been appended.
    if (!leaveFocus()) {
        return;
    }
    ligatureRows_.emplace_back();
    setFocus(FocusTarget::ligature(ligatureRows_.size() - 1, LigatureRow::Slot::first));
    isPaletteOpen_ = true;
    if (hasHardwareKeyboard_) {
        fieldText_ = "";
    }
    clearRefusal();
}

void LayoutEditingSession::removeLigatureRow(std::size_t at) {
    // This is finishEditing() rather than leaveFocus(), because dropping blank rows here would
    // shift the rows and make the index point to another one.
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
        clearRefusal();
        saveLive();
    }
    ligatureRows_.erase(ligatureRows_.begin() + static_cast<std::ptrdiff_t>(at));
    setFocus(std::nullopt);
    recordChange();
}

// Covers live commits not yet recorded as well as field text not yet committed. Either makes undo
// available and redo unavailable.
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
    // The focus may hold a ligature row index, which the restored rows need not have, so it is
    // dropped first.
    setFocus(std::nullopt);
    const auto step = (history_.*direction)();
    if (!step) {
        return;
    }
    editor_.restore(step->state.editor);
    ligatureRows_ = step->state.ligatureRows;
    show(step->place);
    // Cleared before storing, so a refusal from the two calls below stays visible. commitName()
    // covers a step that changed the name; saveLive() stores whatever else differs.
    clearRefusal();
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
    // Tap and shift faces look at the same keys on sizes of one variant, so the present keyboard
    // is kept there; an option face brings back the keyboard it was edited on.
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
        clearRefusal();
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
    // A changed name is stored together with the trimmed details; when the name is unchanged
    // commitName() does nothing and saveLive() stores them.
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
    clearRefusal();
    return true;
}

// A failed store outlasts other refusals: clearing brings it back until a store succeeds or
// nothing is left to store.
void LayoutEditingSession::clearRefusal() { refusal_ = failedStore_; }

void LayoutEditingSession::forgetFailedStore() {
    if (failedStore_ && refusal_ == failedStore_) {
        refusal_.reset();
    }
    failedStore_.reset();
}

void LayoutEditingSession::store(const CustomLayoutLibrary& library) {
    editor_.save(library);
    forgetFailedStore();
}

void LayoutEditingSession::saveLive() {
    if (!savesEachChange() || isReplaced_()) {
        return;
    }
    // A name still being typed is stored only when its field is done.
    std::string editedName = editor_.displayName();
    // With "Home" committed and "Home 2" in the name field, the layout is compared and stored as
    // "Home", and "Home 2" is put back afterwards. A half-typed name thus does not count as a
    // change.
    editor_.setDisplayName(committedName_);
    if (editor_.hasUnsavedChanges()) {
        try {
            store(*eachChangeLibrary_);
        } catch (const std::exception& error) {
            static_cast<void>(refuseSave(error));
        }
    } else {
        // Back to what the library holds: an earlier failure to store no longer matters.
        forgetFailedStore();
    }
    editor_.setDisplayName(std::move(editedName));
}

bool LayoutEditingSession::hasUnsavedChanges() const {
    return editor_.hasUnsavedChanges() ||
           std::any_of(ligatureRows_.begin(), ligatureRows_.end(), [](const LigatureRow& row) { return !row.rule(); });
}

bool LayoutEditingSession::canSave() const { return !trimmed(editor_.displayName()).empty(); }

bool LayoutEditingSession::save(const CustomLayoutLibrary& to) {
    // The name is checked first, so an empty one refuses the save without touching pending text.
    if (!canSave() || !finishEditing()) {
        return false;
    }
    // Blank rows are erased by this, so the index of a part-written row is looked up afterwards.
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
    clearRefusal();
    return true;
}

bool LayoutEditingSession::refuseSave(const std::exception& error) {
    // The order decides the message: a layout missing from the library, then a refused name, then
    // a general failure. The last alone is remembered in failedStore_, and only when each change
    // is saved.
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
    if (savesEachChange()) {
        failedStore_ = refusal_;
    }
    return false;
}

std::optional<std::string> LayoutEditingSession::note() const {
    // Without a focus, an unfinished ligature comes before the Option hint, and that before the
    // darker keys.
    if (!focus_) {
        if (partWrittenLigatureRow()) {
            return "A ligature is not finished";
        }
        if (keyboard_.isDesktop() && !isOptionFaceShown()) {
            return std::string(clickVerb) + " \u2325 for the faces typed with Option";
        }
        if (!darkenedTokens().empty()) {
            return "A phone does not have the darker keys";
        }
        return std::nullopt;
    }
    if (const auto* slot = focus_->ligatureSlot()) {
        if (!ligatureRows_.at(slot->row).rule()) {
            return "Fill in a pair and the ligature it forms";
        }
    } else {
        const std::string& token = *focus_->token();
        // Notes on the key outrank the palette hints: a pending suppressor first, then a key
        // phones lack, then one that differs by size.
        if (hasPickedSuppressor_) {
            return "Now " + text::lowercased(clickVerb) + " a letter, or leave it on its own";
        }
        if (holds(darkenedTokens(), token)) {
            return std::string(darkenedKeyNote);
        }
        if (holds(sizeSpecificTokens(), token)) {
            return std::string(sizeSpecificKeyNote);
        }
    }
    if (!isPaletteOpen_) {
        return std::nullopt;
    }
    if (fieldText_) {
        return "Type a glyph, or pick one";
    }
    return std::string(clickVerb) + " it again to type a glyph";
}

std::string LayoutEditingSession::scopeNote() const {
    if (isOptionFaceShown()) {
        return "Option faces are only for the desktop";
    }
    if (scope_ == Scope::allSizes) {
        return "Edits change every size";
    }
    if (keyboard_.isDesktop()) {
        return "Edits change only the full-size iPad and the desktop";
    }
    return "Edits change only the " + VariantName::inSentence(variant());
}

std::optional<std::string> LayoutEditingSession::mouseoverOfKey(const std::string& token) const {
    // Modifier tokens are looked up first, so their text wins over the notes on darkened or
    // size-specific keys.
    if (auto text = mouseoverOfModifierKey(token)) {
        return text;
    }
    if (holds(darkenedTokens(), token)) {
        return std::string(darkenedKeyNote);
    }
    if (holds(sizeSpecificTokens(), token)) {
        return std::string(sizeSpecificKeyNote);
    }
    return std::nullopt;
}

std::optional<std::string> LayoutEditingSession::mouseoverOfModifierKey(std::string_view token) {
    static const std::array<std::pair<std::string_view, std::string_view>, 8> texts{{
        {"shift", "Switches between what the keys type alone and with Shift"},
        {"shift2", "Switches between what the keys type alone and with Shift"},
        {"option", "Switches between what the keys type alone and with Option"},
        {"option2", "Switches between what the keys type alone and with Option"},
        {"control", "Does nothing here: Mac apps use it for shortcuts"},
        {"control2", "Does nothing here: Mac apps use it for shortcuts"},
        {"command", "Does nothing here: Mac apps use it for shortcuts"},
        {"command2", "Does nothing here: Mac apps use it for shortcuts"},
    }};
    // The match is on the whole token, so "shift" and "shift2" need entries of their own, and a
    // token outside the table gives no text.
    const auto found =
        std::find_if(texts.begin(), texts.end(), [&](const auto& entry) { return entry.first == token; });
    if (found == texts.end()) {
        return std::nullopt;
    }
    return std::string(found->second);
}

}  // namespace velk
