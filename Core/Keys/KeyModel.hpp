// One key of a keyboard layer as it is drawn and typed: its legends, the text of each face, its width
// and kind, the layer it switches to, the physical key it stands for and when it shows.
#pragma once

#include "Core/Definitions/KeyBinding.hpp"
#include "Core/Keys/KeyType.hpp"
#include "Core/Keys/ShiftState.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

class KeyboardConditions;

// An immutable value, identified by `id` within a list of keys; it has no equality of its own.
class KeyModel {
public:
    using Accents = std::map<std::string, std::string>;
    using Alternatives = std::map<std::string, std::vector<std::string>>;

    // What a key is made of, in the order the constructor takes it, so that designated initialisers name
    // each part: `KeyModel({.identifier = "a", .primaryLabel = "a", .token = "a"})`.
    struct Arguments {
        std::string identifier;  // a character key's tap face, a named key's name, or "spacer_" and a UUID
        std::string primaryLabel;
        std::optional<std::string> secondaryLabel = std::nullopt;
        std::optional<std::string> output = std::nullopt;  // absent: the key types its primary label
        std::optional<KeyBinding> outputSounds = std::nullopt;
        std::optional<std::string> shiftedOutput = std::nullopt;
        std::optional<std::string> slideOutput = std::nullopt;  // absent: the key slides to its shift face
        std::optional<std::string> optionOutput = std::nullopt;
        std::optional<std::string> optionShiftedOutput = std::nullopt;
        std::optional<Accents> accented = std::nullopt;
        std::optional<std::string> capital = std::nullopt;
        double width = 1;
        bool isFlexible = false;
        KeyType keyType = KeyType::character;
        std::optional<std::string> sfSymbol = std::nullopt;
        std::optional<std::string> switchToLayer = std::nullopt;
        bool returnsToPreviousLayer = false;
        Alternatives alternativesByFace = {};
        std::optional<std::string> token = std::nullopt;
        std::optional<std::string> when = std::nullopt;
        std::optional<std::string> unless = std::nullopt;
    };

    explicit KeyModel(Arguments arguments);

    // The identifier, then "_when_" and `when`, then "_unless_" and `unless`, each where present.
    [[nodiscard]] const std::string& id() const { return id_; }
    [[nodiscard]] const std::string& identifier() const { return identifier_; }
    [[nodiscard]] const std::string& primaryLabel() const { return primaryLabel_; }
    // For character keys the slide face.
    [[nodiscard]] const std::optional<std::string>& secondaryLabel() const { return secondaryLabel_; }
    // Typed in the base state.
    [[nodiscard]] const std::string& output() const { return output_; }
    [[nodiscard]] const std::optional<std::string>& shiftedOutput() const { return shiftedOutput_; }
    // Typed by sliding down on the key.
    [[nodiscard]] const std::optional<std::string>& slideOutput() const { return slideOutput_; }
    [[nodiscard]] const std::optional<std::string>& optionOutput() const { return optionOutput_; }
    // When present the key types this letter's sound in place of its text (the viewer's option clicks).
    [[nodiscard]] const std::optional<KeyBinding>& outputSounds() const { return outputSounds_; }
    [[nodiscard]] const std::optional<std::string>& optionShiftedOutput() const { return optionShiftedOutput_; }
    // On a key whose option face is a dead-key accent: each following character to its accented form.
    [[nodiscard]] const std::optional<Accents>& accented() const { return accented_; }
    // Typed when the keyboard capitalises by itself.
    [[nodiscard]] const std::optional<std::string>& capital() const { return capital_; }
    // In key units; an ordinary key is 1.
    [[nodiscard]] double width() const { return width_; }
    // Takes an equal share of its row's spare width.
    [[nodiscard]] bool isFlexible() const { return isFlexible_; }
    [[nodiscard]] KeyType keyType() const { return keyType_; }
    // A system symbol image drawn in place of the label.
    [[nodiscard]] const std::optional<std::string>& sfSymbol() const { return sfSymbol_; }
    [[nodiscard]] const std::optional<std::string>& switchToLayer() const { return switchToLayer_; }
    [[nodiscard]] bool returnsToPreviousLayer() const { return returnsToPreviousLayer_; }
    // Long-press alternates, keyed by the face text the key shows.
    [[nodiscard]] const Alternatives& alternativesByFace() const { return alternativesByFace_; }
    // The US key token of the physical key (character keys only).
    [[nodiscard]] const std::optional<std::string>& token() const { return token_; }
    // A condition that must be active for the key to show.
    [[nodiscard]] const std::optional<std::string>& when() const { return when_; }
    // A condition that must not be active for the key to show.
    [[nodiscard]] const std::optional<std::string>& unless() const { return unless_; }

    // The text typed in the state: the capital face when capitalising by itself, the shift face when
    // shifted, each falling back to the base output.
    [[nodiscard]] std::string output(ShiftState state) const;
    // The option face of the state. Capitalising by itself types the option-shift face only when it is the
    // upper case of the option face, never another symbol.
    [[nodiscard]] std::optional<std::string> optionOutput(ShiftState state) const;
    // The letter the key types in the state, when its option face there is exactly that letter's sound.
    [[nodiscard]] std::optional<KeyBinding> letterSounded(ShiftState state) const;
    // The accents of the option face, unless shifted.
    [[nodiscard]] std::optional<Accents> accentedLetters(ShiftState state) const;

    // The main legend. A shifted face that only completes a ligature shows a blank.
    [[nodiscard]] std::string displayLabel(ShiftState state) const;
    // The legend of the option face of the state; a blank when there is none.
    [[nodiscard]] std::string optionLabel(ShiftState state) const;
    // A face as a legend: a lone combining mark sits on a dotted circle.
    [[nodiscard]] static std::string legend(std::string_view face);
    // The small legend. A slide face that only completes a ligature shows the ligature it forms after the
    // character before the caret, or a blank.
    [[nodiscard]] std::optional<std::string> secondaryLegend(std::optional<std::string_view> after) const;
    // Shifted, a slide face that repeats the shift face is not shown twice.
    [[nodiscard]] bool showsSecondaryLegend(ShiftState state) const;
    // The alternates of the face that the state's main legend shows.
    [[nodiscard]] std::optional<std::vector<std::string>> alternatives(ShiftState state) const;

    // A character key with a small legend and a slide face that is not blank.
    [[nodiscard]] bool offersSwipeDown() const;
    // Whether sliding types something. Only a slide face that merely completes a ligature asks for the
    // character before the caret, and only then.
    [[nodiscard]] bool offersSlideFace(const std::function<std::optional<std::string>()>& after) const;
    // A shift face that is not blank.
    [[nodiscard]] bool hasShiftedOutput() const;

    // Whether the key's own `when` and `unless` admit it under the active conditions.
    [[nodiscard]] bool shouldShow(const KeyboardConditions& conditions) const;

    // "shift" or "shift2", exactly.
    [[nodiscard]] bool isShiftKey() const;
    // "capslock", exactly.
    [[nodiscard]] bool isCapsLock() const;
    // "delete" in any case.
    [[nodiscard]] bool isDeleteKey() const;
    // "return" in any case.
    [[nodiscard]] bool isReturnKey() const;

    bool operator==(const KeyModel&) const = default;

private:
    std::string id_;
    std::string identifier_;
    std::string primaryLabel_;
    std::optional<std::string> secondaryLabel_;
    std::string output_;
    std::optional<std::string> shiftedOutput_;
    std::optional<std::string> slideOutput_;
    std::optional<std::string> optionOutput_;
    std::optional<KeyBinding> outputSounds_;
    std::optional<std::string> optionShiftedOutput_;
    std::optional<Accents> accented_;
    std::optional<std::string> capital_;
    double width_;
    bool isFlexible_;
    KeyType keyType_;
    std::optional<std::string> sfSymbol_;
    std::optional<std::string> switchToLayer_;
    bool returnsToPreviousLayer_;
    Alternatives alternativesByFace_;
    std::optional<std::string> token_;
    std::optional<std::string> when_;
    std::optional<std::string> unless_;
};

}  // namespace velk
