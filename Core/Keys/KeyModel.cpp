/*
 * Resolves what a key types and what it shows in a given shift state. The constructor settles the
 * fallbacks between faces once, and the other methods only choose among the stored values. The
 * legend, alternates and sound lookups build on output, optionOutput and displayLabel, so a change
 * to a fallback there reaches them too. A face that merely completes a ligature is treated apart:
 * it is drawn as a blank or as the ligature formed, which needs the text before the caret from the
 * caller.
 */
#include "Core/Keys/KeyModel.hpp"

#include "Core/Definitions/LetterIPA.hpp"
#include "Core/Keys/KeyboardConditions.hpp"
#include "Core/Typing/LigatureFormation.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Text.hpp"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <utility>

namespace velk {

namespace {

constexpr std::string_view blank = " ";

// The conditions are part of the id so that variants of one key for different sizes stay distinct
// in a row. Identifier "a" with `when` "ipad" and `unless` "compact" gives
// "a_when_ipad_unless_compact"; two keys alike in all three share an id.
std::string makeId(const std::string& identifier, const std::optional<std::string>& when,
                   const std::optional<std::string>& unless) {
    std::string id = identifier;
    if (when) {
        id += "_when_" + *when;
    }
    if (unless) {
        id += "_unless_" + *unless;
    }
    return id;
}

// Nothing is left once spaces and tabs are trimmed from both ends; a line break is a face of its own.
bool isOnlyHorizontalSpace(std::string_view text) {
    // True for an empty text as well, since all_of holds over no scalars, so an empty face counts
    // as blank.
    return std::ranges::all_of(text::scalars(text), text::isWhitespace);
}

// A face that types nothing of its own, only the ligature it completes; a suppressor in front changes nothing.
bool completesOnlyItsLigature(std::string_view face) { return KeyBinding(face).typesOnlyItsLigature(); }

bool isMark(char32_t scalar) {
    static constexpr std::array<std::int8_t, 3> markCategories{U_NON_SPACING_MARK, U_COMBINING_SPACING_MARK,
                                                               U_ENCLOSING_MARK};
    return std::ranges::find(markCategories, text::generalCategory(scalar)) != markCategories.end();
}

}  // namespace

// Members initialise in the order the header declares them, and this relies on it. The id is built
// before identifier, `when` and `unless` are moved away, and the output and slide fallbacks read
// primaryLabel_ and shiftedOutput_ because the arguments behind those have already been moved
// from. Reordering the declarations could make a fallback read an unset member.
KeyModel::KeyModel(Arguments arguments)
    : id_(makeId(arguments.identifier, arguments.when, arguments.unless)),
      identifier_(std::move(arguments.identifier)),
      primaryLabel_(std::move(arguments.primaryLabel)),
      secondaryLabel_(std::move(arguments.secondaryLabel)),
      output_(arguments.output ? std::move(*arguments.output) : primaryLabel_),
      shiftedOutput_(std::move(arguments.shiftedOutput)),
      slideOutput_(arguments.slideOutput ? std::move(arguments.slideOutput) : shiftedOutput_),
      optionOutput_(std::move(arguments.optionOutput)),
      outputSounds_(std::move(arguments.outputSounds)),
      optionShiftedOutput_(std::move(arguments.optionShiftedOutput)),
      accented_(std::move(arguments.accented)),
      capital_(std::move(arguments.capital)),
      width_(arguments.width),
      isFlexible_(arguments.isFlexible),
      keyType_(arguments.keyType),
      sfSymbol_(std::move(arguments.sfSymbol)),
      switchToLayer_(std::move(arguments.switchToLayer)),
      returnsToPreviousLayer_(arguments.returnsToPreviousLayer),
      alternativesByFace_(std::move(arguments.alternativesByFace)),
      token_(std::move(arguments.token)),
      when_(std::move(arguments.when)),
      unless_(std::move(arguments.unless)) {}

std::string KeyModel::output(ShiftState state) const {
    switch (state) {
        case ShiftState::base:
            return output_;
        case ShiftState::autoCapitalized:
            // The fallback is the base output, not the shift face: a key typing "1" with shift
            // face "!" and no capital still types "1" when the keyboard capitalises by itself.
            return capital_.value_or(output_);
        case ShiftState::shifted:
            return shiftedOutput_.value_or(output_);
    }
    fatal("Unknown shift state");
}

std::optional<std::string> KeyModel::optionOutput(ShiftState state) const {
    switch (state) {
        case ShiftState::base:
            return optionOutput_;
        case ShiftState::shifted:
            return optionShiftedOutput_;
        case ShiftState::autoCapitalized:
            // Option face "å" with option-shift face "Å" passes and gives "Å"; "¡" with "⁄" fails,
            // so "¡" is kept.
            if (optionOutput_ && optionShiftedOutput_ && *optionShiftedOutput_ == text::uppercased(*optionOutput_)) {
                return optionShiftedOutput_;
            }
            return optionOutput_;
    }
    fatal("Unknown shift state");
}

std::optional<KeyBinding> KeyModel::letterSounded(ShiftState state) const {
    KeyBinding letter(output(state));
    const auto sound = LetterIPA::sounds().find(letter.glyph);
    // A glyph without an entry in the sound table, such as one that is no letter, ends the search
    // before the option face is looked at.
    if (sound == LetterIPA::sounds().end()) {
        return std::nullopt;
    }
    const auto option = optionOutput(state);
    // The whole option face must equal the sound; a longer text that merely contains it does not
    // count.
    if (!option || *option != sound->second) {
        return std::nullopt;
    }
    return letter;
}

std::optional<KeyModel::Accents> KeyModel::accentedLetters(ShiftState state) const {
    // The accents belong to the base option face, which shift replaces with the option-shift face.
    if (state == ShiftState::shifted) {
        return std::nullopt;
    }
    return accented_;
}

std::string KeyModel::displayLabel(ShiftState state) const {
    if (keyType_ != KeyType::character) {
        return primaryLabel_;
    }
    switch (state) {
        case ShiftState::base:
            return primaryLabel_;
        case ShiftState::autoCapitalized:
            // Falls back to the label, not to the output as typing does, so a key whose label
            // differs from its text keeps showing its label.
            return capital_.value_or(primaryLabel_);
        case ShiftState::shifted:
            if (!shiftedOutput_) {
                return primaryLabel_;
            }
            return completesOnlyItsLigature(*shiftedOutput_) ? std::string(blank) : *shiftedOutput_;
    }
    fatal("Unknown shift state");
}

std::string KeyModel::optionLabel(ShiftState state) const {
    const auto face = optionOutput(state);
    return face ? legend(*face) : std::string(blank);
}

std::string KeyModel::legend(std::string_view face) {
    const std::u32string scalars = text::scalars(face);
    // Only the first scalar matters: U+0301 alone gains the circle, while "e" followed by U+0301
    // already has a base and stays as it is. The emptiness test must come first because front()
    // needs a scalar to read.
    if (!scalars.empty() && isMark(scalars.front())) {
        return "\u25CC" + std::string(face);
    }
    return std::string(face);
}

std::optional<std::string> KeyModel::secondaryLegend(std::optional<std::string_view> after) const {
    // An ordinary slide face keeps the fixed label, which may be absent. A ligature-only face
    // always yields a legend, blank when nothing forms, so its result is never absent.
    if (!slideOutput_ || !completesOnlyItsLigature(*slideOutput_)) {
        return secondaryLabel_;
    }
    return LigatureFormation::ligatureFormed(KeyBinding(*slideOutput_), after).value_or(std::string(blank));
}

bool KeyModel::showsSecondaryLegend(ShiftState state) const {
    if (state != ShiftState::shifted) {
        return true;
    }
    // The constructor copies the shift face into an absent slide face, so a key given only shift
    // face "A" compares equal here and hides its small legend. With neither face there is nothing
    // to show.
    if (slideOutput_ && shiftedOutput_) {
        return *slideOutput_ != *shiftedOutput_;
    }
    return slideOutput_.has_value() || shiftedOutput_.has_value();
}

std::optional<std::vector<std::string>> KeyModel::alternatives(ShiftState state) const {
    // The lookup goes by the legend on show, not by the identifier, so the alternates change with
    // shift: a key showing "a" and then "A" uses the entry under each in turn.
    const auto found = alternativesByFace_.find(displayLabel(state));
    if (found == alternativesByFace_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool KeyModel::offersSwipeDown() const {
    return keyType_ == KeyType::character && secondaryLabel_ && slideOutput_ && !isOnlyHorizontalSpace(*slideOutput_);
}

bool KeyModel::offersSlideFace(const std::function<std::optional<std::string>()>& after) const {
    // Also true for a key with no slide face at all, so this does not stand in for
    // offersSwipeDown, which tests that one exists.
    if (!slideOutput_ || !completesOnlyItsLigature(*slideOutput_)) {
        return true;
    }
    const std::optional<std::string> previous = after();
    return LigatureFormation::ligatureFormed(KeyBinding(*slideOutput_), previous).has_value();
}

bool KeyModel::hasShiftedOutput() const { return shiftedOutput_ && !isOnlyHorizontalSpace(*shiftedOutput_); }

bool KeyModel::shouldShow(const KeyboardConditions& conditions) const {
    // An absent condition is passed as an empty optional, which admits skips, so a key with
    // neither condition shows everywhere.
    return KeyboardConditions::admits({when_}, {unless_}, conditions.activeConditions());
}

bool KeyModel::isShiftKey() const { return identifier_ == "shift" || identifier_ == "shift2"; }

bool KeyModel::isCapsLock() const { return identifier_ == "capslock"; }

bool KeyModel::isDeleteKey() const { return text::lowercased(identifier_) == "delete"; }

bool KeyModel::isReturnKey() const { return text::lowercased(identifier_) == "return"; }

}  // namespace velk
