// The session's focus, typing and palette: how clicks, keystrokes and picks become edits of the layout.
#include "Editor/LayoutEditingSession.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "Core/Definitions/LayoutMappingError.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

namespace velk {

namespace {

constexpr std::string_view suppressor = KeyBinding::ligatureSuppressor;

// Offered together at the end of the second palette group, whatever the template makes of them.
const std::array<std::string, 11> punctuation{"\u00B7", ".", ",", ":", ";", "'", "\"", "(", ")", "!", "?"};
// Template faces a key should not be offered: they stand for typing behaviours, not glyphs.
const std::set<std::string, std::less<>> facesNotOffered{"\u2026", "\u2013", "\u2014"};

bool isSuppressed(std::string_view text) { return text.starts_with(suppressor); }

bool isOutsideASCII(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
}

template <class Range, class Value>
bool holds(const Range& range, const Value& value) {
    return std::find(range.begin(), range.end(), value) != range.end();
}

}  // namespace

std::string LayoutEditingSession::suppressed(const std::string& text) {
    return isSuppressed(text) ? text : std::string(suppressor) + text;
}

std::string LayoutEditingSession::lastGlyph(const std::string& of) {
    if (isSuppressed(of)) {
        const auto rest = std::string_view(of).substr(suppressor.size());
        return std::string(suppressor) + text::lastGrapheme(rest).value_or("");
    }
    return text::lastGrapheme(of).value_or("");
}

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
    refusal_.reset();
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
    refusal_.reset();
}

void LayoutEditingSession::escape() {
    if (isPaletteOpen_) {
        dismissPalette();
    } else if (!leaveFocus()) {
        return;
    }
    dropLocalRefusal();
}

bool LayoutEditingSession::finishEditing() {
    if (fieldText_ && *fieldText_ != focusedValue() && !commitIntoFocus(*fieldText_)) {
        fieldText_ = focusedValue();
        return false;
    }
    fieldText_.reset();
    recordChange();
    dismissPalette();
    return true;
}

void LayoutEditingSession::type(const std::string& typed) {
    if (!fieldText_) {
        fatal("Text was typed into the editor without a glyph field");
    }
    std::string text = hasPickedSuppressor_ ? suppressed(typed) : typed;
    dismissPalette();
    if (!beforeTyping_) {
        beforeTyping_ = BeforeTyping{focusedValue(), editor_};
    }
    // An option face may hold a whole text; anything else holds the glyph typed last.
    if (!(focus_->token() && isOptionFaceShown())) {
        text = lastGlyph(text);
    }
    fieldText_ = text;
    if (savesEachChange() && text != focusedValue() && !commitIntoFocus(text)) {
        fieldText_ = focusedValue();
    }
}

void LayoutEditingSession::pick(const std::string& glyph) {
    if (!focus_ || !isPaletteOpen_ || !canPick(glyph)) {
        fatal("A palette pick the palette does not offer");
    }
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
    return focus_ && focus_->token() && (face_ == Face::tap || face_ == Face::shift);
}

void LayoutEditingSession::dismissPalette() {
    isPaletteOpen_ = false;
    hasPickedSuppressor_ = false;
}

void LayoutEditingSession::switchSuppressor() {
    if (!beforeTyping_) {
        beforeTyping_ = BeforeTyping{focusedValue(), editor_};
        if (focusedValue() == suppressor || commitIntoFocus(std::string(suppressor))) {
            hasPickedSuppressor_ = true;
        } else {
            beforeTyping_.reset();
        }
    } else {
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
        refusal_.reset();
        saveLive();
        return true;
    }
    const auto reach = scope_ == Scope::thisVariant ? CustomLayoutEditor::EditScope::only(variant())
                                                    : CustomLayoutEditor::EditScope::allSizes();
    auto edited = editor_;
    try {
        switch (face_) {
            case Face::tap:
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
    refusal_.reset();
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
    refusal_.reset();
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
    std::copy_if(palette.variantsAndMarks.begin(), palette.variantsAndMarks.end(), std::back_inserter(marks),
                 [](const std::string& mark) { return !holds(punctuation, mark); });
    marks.insert(marks.end(), punctuation.begin(), punctuation.end());
    if (isKeyFocused) {
        marks.emplace_back(suppressor);
    }
    std::vector<std::string> faces;
    std::copy_if(palette.templateFaces.begin(), palette.templateFaces.end(), std::back_inserter(faces),
                 [&](const std::string& face) {
                     return isOutsideASCII(face) && !facesNotOffered.contains(face) && !holds(marks, face);
                 });
    return {palette.letters, std::move(marks), std::move(faces)};
}

}  // namespace velk
