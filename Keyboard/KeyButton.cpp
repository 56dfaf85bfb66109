/*
 * Works out how a key looks at this moment: the frame of its cap, its legends and symbols, its
 * colours, and the identifier it offers to automation. The methods only read the button's fields,
 * so their answers follow directly from the shift state, the press, the layer targets and the
 * swipe-down progress. During a swipe-down the primary legend fades while the secondary one moves,
 * grows and brightens into its place.
 */
#include "Keyboard/KeyButton.hpp"

#include "Core/Appearance/KeyboardFontScaling.hpp"
#include "Core/Definitions/KeyBinding.hpp"
#include "Core/Typing/LigatureFormation.hpp"
#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <cmath>

namespace velk {

namespace {

constexpr const char* shavianToggleLabel = "·𐑝𐑧𐑤𐑒";
constexpr const char* latinToggleLabel = "ABC";

// Points of room a toggle label is given at most on each side.
constexpr double largestToggleLabelInset = 8;

// The line height of a secondary legend per point of its size.
constexpr double secondaryLineHeight = 1.21045;

// Fills for a character key that would form a ligature now, or that has an accent to offer while
// option is held.
const KeyColor ligatureTintLight{0.93, 0.95, 1, 1};
const KeyColor ligatureTintDark{0.3, 0.34, 0.42, 1};

}  // namespace

// Takes half the key gap off each side, and half the row gap plus a point off the top and, except
// in the bottom row, the bottom. A cell 54 high with a row gap of 10 leaves a cap of 42, or 48 in
// the bottom row.
Rect KeyButton::capFrame() const {
    const double top = rowSpacing / 2 + 1;
    const double bottom = isBottomRow ? 0 : rowSpacing / 2 + 1;
    return {keySpacing / 2, top, unitKeyWidth * key.width() - keySpacing,
            cellHeight.value_or(keyHeight) - top - bottom};
}

double KeyButton::cornerRadius() const {
    const Rect cap = capFrame();
    const double shorter = std::min(cap.width, cap.height);
    const double configured = config.cornerRadius.value_or(0);
    // At most a quarter of the shorter side: a cap of 32 by 42 with a configured 10 gets 8.
    // Without a configured radius the corners are square.
    return shorter > 0 && configured > 0 ? std::min(shorter / 4, configured) : 0;
}

double KeyButton::legendSize() const {
    return isCharacterKey() ? KeyboardFontScaling::renderedCharacterLegendSize(unitKeyWidth, keyHeight, isCompact)
                            : KeyboardFontScaling::renderedSpecialLegendSize(unitKeyWidth, keyHeight, isCompact);
}

double KeyButton::secondarySize() const {
    return KeyboardFontScaling::renderedSecondaryLabelSize(unitKeyWidth, keyHeight, isCompact);
}

double KeyButton::splashSize() const {
    return KeyboardFontScaling::keyboardNameSplashSize(unitKeyWidth * key.width(), unitKeyWidth, keyHeight, isCompact);
}

std::string KeyButton::primaryText() const {
    const std::string label = key.displayLabel(shiftState);
    if (!isCharacterKey()) {
        return label;
    }
    // Option wins over a pending accent, which is looked up by the label already chosen for the
    // shift state.
    if (isOptionHeld) {
        return key.optionLabel(shiftState);
    }
    if (const auto accented = accentedLetters.find(label); accented != accentedLetters.end()) {
        return accented->second;
    }
    return label;
}

std::optional<std::string> KeyButton::formedLigature() const {
    if (isOptionHeld || !isCharacterKey()) {
        return std::nullopt;
    }
    const std::optional<std::string_view> after =
        precedingCharacter ? std::optional<std::string_view>(*precedingCharacter) : std::nullopt;
    // Judged by what the key would type, not by the label it shows.
    return LigatureFormation::ligatureFormed(KeyBinding(key.output(shiftState)), after);
}

std::string KeyButton::characterLegend() const { return formedLigature().value_or(primaryText()); }

// Dimming overrides the fade; otherwise a progress of 0.25 leaves an opacity of 0.75.
double KeyButton::characterLegendOpacity() const { return isLegendDimmed ? 0.45 : 1 - swipeDownProgress; }

double KeyButton::primaryVerticalOffset() const {
    return isCompact || isOptionHeld ? 0 : config.secondaryVerticalOffset.value_or(0);
}

std::optional<std::string> KeyButton::secondaryLegend() const {
    if (!config.shiftLayerVisible.value_or(false) || !key.showsSecondaryLegend(shiftState) || isOptionHeld) {
        return std::nullopt;
    }
    const std::optional<std::string_view> after =
        precedingCharacter ? std::optional<std::string_view>(*precedingCharacter) : std::nullopt;
    return key.secondaryLegend(after);
}

double KeyButton::secondaryLabelOffset() const {
    // It rises towards the top of the cap by the configured amount, never beyond the room above a line.
    const double room = std::max(0.0, (capFrame().height - secondaryLineHeight * secondarySize()) / 2);
    // Negative values point up. With room for 8, a configured -12 is held to -8, while -5 stays as
    // it is.
    return -std::min(room, -config.primaryVerticalOffset.value_or(0));
}

double KeyButton::secondaryCurrentOffset() const {
    const double resting = secondaryLabelOffset();
    // A straight blend from the resting place to the primary one: from -10 towards 2, a progress
    // of 0.5 gives -4.
    return swipeDownProgress > 0 ? resting + (primaryVerticalOffset() - resting) * swipeDownProgress : resting;
}

double KeyButton::secondaryCurrentSize() const {
    return secondarySize() + (legendSize() - secondarySize()) * std::max(0.0, swipeDownProgress);
}

double KeyButton::secondaryOpacity() const {
    // A compact key shows no secondary legend until the swipe begins. Others rest at 0.8, so a
    // progress of 0.5 gives 0.9.
    if (isCompact) {
        return swipeDownProgress;
    }
    return swipeDownProgress > 0 ? 0.8 + 0.2 * swipeDownProgress : 0.8;
}

std::optional<std::string> KeyButton::currentSFSymbol() const {
    const std::string lowered = text::lowercased(key.identifier());
    if (key.isShiftKey()) {
        // Tested before the shift state, so caps lock keeps its own symbol whatever that state is.
        if (isCapsLockActive) return "capslock.fill";
        return shiftState != ShiftState::base ? "shift.fill" : "shift";
    }
    if (lowered == "return") {
        return returnKeyFace.symbol;
    }
    if (lowered == "123" || lowered == "abc") {
        return std::nullopt;
    }
    if (key.isCapsLock()) {
        // With a target the key switches layers, and toggleKeyLabel supplies text in place of a
        // symbol.
        if (capsLockTarget) return std::nullopt;
        return isCapsLockActive ? "capslock.fill" : "capslock";
    }
    return key.sfSymbol();
}

std::optional<std::string> KeyButton::toggleKeyLabel() const {
    const std::optional<std::string>& target = key.isCapsLock() ? capsLockTarget : key.switchToLayer();
    if (!target) {
        return std::nullopt;
    }
    const bool cameFromLatin = previousLayer && previousLayer->kind() == keyboard::KeyboardType::Kind::qwerty;
    if (*target == "numbers") return ".?123";
    if (*target == "qwerty") return latinToggleLabel;
    if (*target == "main") return shavianToggleLabel;
    // Names the script opposite to the previous layer's, so coming from qwerty it shows the
    // Shavian label. An empty target means going back and shows the previous script instead. Both
    // need a known previous layer.
    if (*target == "other-script") {
        if (!previousLayer) return std::nullopt;
        return cameFromLatin ? shavianToggleLabel : latinToggleLabel;
    }
    if (target->empty()) {
        if (!previousLayer) return std::nullopt;
        return cameFromLatin ? latinToggleLabel : shavianToggleLabel;
    }
    return std::nullopt;
}

std::optional<std::string> KeyButton::layerAfterwards() const {
    const std::optional<std::string>& target = key.isCapsLock() ? capsLockTarget : key.switchToLayer();
    // A key without a target can still lead back after typing, which counts as "previous" just
    // like an empty target.
    if (!target) {
        return key.returnsToPreviousLayer() ? std::optional<std::string>("previous") : std::nullopt;
    }
    return target->empty() ? "previous" : *target;
}

bool KeyButton::showsProminentReturnKey() const {
    // A press drops the prominent look of an enabled return key, so the glyph is not left white on
    // the pressed fill; a disabled one keeps its look.
    return key.isReturnKey() && returnKeyFace.isProminent && !(isPressed && returnKeyFace.isEnabled);
}

double KeyButton::toggleLabelInset(double labelWidth) const {
    const double capWidth = capFrame().width;
    const double rounded = std::ceil(labelWidth);
    if (capWidth <= 0 || rounded <= 0) {
        return 0;
    }
    // Half the spare width, from 0 to 8: on a cap of 50, a label of 30.2 counts as 31 and its 9.5
    // is cut to 8, while a label of 40 gets 5.
    return std::clamp((capWidth - rounded) / 2, 0.0, largestToggleLabelInset);
}

KeyColor KeyButton::keyFill(bool isDark) const {
    // A disabled return key must not look pressed, as its release does nothing.
    const bool showsPressed = isPressed && !returnKeyFace.disables(key);
    if (!isCharacterKey()) {
        if (showsPressed) return isDark ? KeyColor::white(0.35) : KeyColor::white(1);
        if (showsProminentReturnKey()) {
            if (returnKeyFace.isEnabled) return {0, 122.0 / 255, 1, 1};
            return isDark ? KeyColor::white(121.0 / 255) : KeyColor{192.0 / 255, 193.0 / 255, 197.0 / 255, 1};
        }
        return isDark ? KeyColor::white(0.25) : KeyColor::white(0.94);
    }
    if (showsPressed) return isDark ? KeyColor::white(0.45) : KeyColor::white(0.8);
    const bool waitsForAccent =
        isOptionHeld && shiftState != ShiftState::shifted && key.accented() && !key.accented()->empty();
    // Comes after the pressed fill and before the darkened one, so the tint shows on a darkened
    // key but gives way to a press.
    if (formedLigature() || waitsForAccent) return isDark ? ligatureTintDark : ligatureTintLight;
    if (isDarkened) return isDark ? KeyColor::white(0.25) : KeyColor::white(0.94);
    return isDark ? KeyColor::white(0.3) : KeyColor::white(1);
}

KeyColor KeyButton::specialGlyphColor(bool isDark) const {
    if (key.isReturnKey()) {
        if (!returnKeyFace.isEnabled) return KeyColor::ink(isDark, 0.1);
        if (showsProminentReturnKey()) return KeyColor::white(1);
    }
    return KeyColor::ink(isDark);
}

double KeyButton::pressScale() const { return isPressed && !returnKeyFace.disables(key) ? 0.95 : 1; }

// Joins the parts with a marker each: a key "a" with shifted output "A" and slide output "1" gives
// "key:a|A~1". A slide output equal to the shifted one is left out, and a layer change adds its
// target after ">".
std::string KeyButton::automationIdentifier() const {
    std::string identifier = "key:" + key.identifier();
    if (const auto afterwards = layerAfterwards()) {
        identifier += ">" + *afterwards;
    }
    if (key.shiftedOutput()) {
        identifier += "|" + *key.shiftedOutput();
    }
    if (key.slideOutput() && key.slideOutput() != key.shiftedOutput()) {
        identifier += "~" + *key.slideOutput();
    }
    return identifier;
}

}  // namespace velk
