#include "Editor/LayoutEditingSession.hpp"

#include "Core/Definitions/LayoutMappingError.hpp"
#include "Core/Definitions/LigatureRule.hpp"
#include "Core/Definitions/USKeyToken.hpp"
#include "Platform/Foundation/Error.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace velk {

namespace {

bool contains(const std::vector<KeyboardSize>& sizes, KeyboardSize size) {
    return std::find(sizes.begin(), sizes.end(), size) != sizes.end();
}

std::size_t untypableCount(const CustomLayoutEditor& editor) {
    std::size_t count = 0;
    for (const auto& variant : editor.layoutTemplate().variants()) {
        count += editor.untypableLetters(variant).size();
    }
    return count;
}

}  // namespace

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
           history_ == other.history_;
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
    beforeTyping_.reset();
    if (focus_) {
        hasEditedLigatureLast_ = focus_->ligatureSlot() != nullptr;
    } else {
        // The field and palette sit over the focus; without one they cannot stay open.
        fieldText_.reset();
        isPaletteOpen_ = false;
        hasPickedSuppressor_ = false;
    }
    if (!focus_ || focus_->token()) {
        dropBlankLigatureRows();
    }
}

void LayoutEditingSession::adoptHistory(EditHistory history) {
    history_ = std::move(history);
    recordChange();
}

std::vector<std::vector<KeyboardSize>> LayoutEditingSession::variants() const {
    return editor_.layoutTemplate().variants();
}

std::vector<KeyboardSize> LayoutEditingSession::variant(KeyboardSize layingOut) const {
    for (auto& candidate : variants()) {
        if (contains(candidate, layingOut)) {
            return std::move(candidate);
        }
    }
    fatal("A keyboard size that no variant of the template lays out");
}

EditHistory::State LayoutEditingSession::currentState() const {
    EditHistory::State state{editor_, {}};
    std::copy_if(ligatureRows_.begin(), ligatureRows_.end(), std::back_inserter(state.ligatureRows),
                 [](const LigatureRow& row) { return !row.isBlank(); });
    return state;
}

EditHistory::Place LayoutEditingSession::placeOfCurrentChange() const {
    if (currentState().ligatureRows != history_.current.ligatureRows) {
        return EditHistory::Place::ligatures();
    }
    return EditHistory::Place::keyboard(keyboard_, face_);
}

void LayoutEditingSession::recordChange() { history_.record(currentState(), placeOfCurrentChange()); }

void LayoutEditingSession::dropLocalRefusal() {
    if (refusal_ && (refusal_->subject.kind() == Refusal::Subject::Kind::keys ||
                     refusal_->subject.kind() == Refusal::Subject::Kind::ligatures)) {
        refusal_.reset();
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
    const bool focusMayStay =
        contains(variant(), keyboard.size()) && (!focus_ || focus_->token()) && !leavesOptionFaces;
    if (!focusMayStay) {
        if (!leaveFocus()) {
            return;
        }
        if (leavesOptionFaces) {
            face_ = face_ == Face::option ? Face::tap : Face::shift;
        }
    }
    keyboard_ = keyboard;
    dropLocalRefusal();
}

void LayoutEditingSession::followDevice(KeyboardSize size) {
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
    if (!leaveFocus()) {
        return;
    }
    scope_ = scope;
}

void LayoutEditingSession::tapShiftKey() {
    if (!leaveFocus()) {
        return;
    }
    switch (face_) {
        case Face::tap:
            face_ = Face::shift;
            break;
        case Face::shift:
            face_ = Face::tap;
            break;
        case Face::option:
            face_ = Face::optionShift;
            break;
        case Face::optionShift:
            face_ = Face::option;
            break;
    }
    dropLocalRefusal();
}

void LayoutEditingSession::tapOptionKey() {
    if (!keyboard_.isDesktop()) {
        fatal("The Option key was clicked on a touch keyboard");
    }
    if (!leaveFocus()) {
        return;
    }
    switch (face_) {
        case Face::tap:
            face_ = Face::option;
            break;
        case Face::shift:
            face_ = Face::optionShift;
            break;
        case Face::option:
            face_ = Face::tap;
            break;
        case Face::optionShift:
            face_ = Face::shift;
            break;
    }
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
    const auto current = std::find(allMobileGeometries.begin(), allMobileGeometries.end(), editor_.mobileGeometry());
    for (auto wider = std::next(current); wider != allMobileGeometries.end(); ++wider) {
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
    if (beforeTyping_) {
        beforeTyping_->editor.follow(rename);
    }
    history_.follow(rename);
}

bool LayoutEditingSession::isDeleted(const CustomLayoutLibrary::Deletion& deletion) const {
    return editor_.storedName() == deletion.name;
}

}  // namespace velk
