// What one key cap shows, decided without drawing: which legend and symbol for the shift, caps-lock and
// option state, the ligature the key would form after the character before the caret, a waiting dead-key
// accent, the layer toggles' labels, the cap's size and fill, and the key's accessibility identifier. The
// key button view draws it; the keyboard faces view makes one for every drawing.
#pragma once

#include "Core/Appearance/Rect.hpp"
#include "Core/Definitions/KeyboardConfig.hpp"
#include "Core/Keys/KeyModel.hpp"
#include "Core/Keys/ReturnKeyFace.hpp"
#include "Core/Keys/ShiftState.hpp"
#include "Keyboard/KeyColor.hpp"
#include "Keyboard/KeyboardType.hpp"

#include <map>
#include <optional>
#include <string>

namespace velk {

struct KeyButton {
    KeyModel key;
    double keyHeight = 0;  // the height of the key's cell
    KeyboardConfig config = {};
    double unitKeyWidth = 0;
    ShiftState shiftState = ShiftState::base;
    bool isCapsLockActive = false;
    bool isCompact = false;
    std::optional<keyboard::KeyboardType> previousLayer =
        std::nullopt;  // the layer shown before this one, for the toggles' labels
    bool showKeyboardNameSplash = false;
    std::string keyboardName = {};
    std::string languageIndicator = {};
    double keySpacing = 0;
    double rowSpacing = 0;
    bool isPressed = false;
    double swipeDownProgress = 0;  // 0 to 1, of a downward swipe that types the secondary face
    bool legendsHidden = false;
    std::optional<std::string> precedingCharacter = std::nullopt;
    bool isBottomRow = false;
    bool isOptionHeld = false;
    std::map<std::string, std::string> accentedLetters = {};   // legends replaced while a dead-key accent waits
    std::optional<std::string> capsLockTarget = std::nullopt;  // the layer the caps-lock key switches to
    bool isDarkened = false;                                   // a character key with the special keys' fill
    bool isLegendDimmed = false;
    ReturnKeyFace returnKeyFace = ReturnKeyFace::standard;
    // The cell's height where it is not `keyHeight`: a laid-out keyboard's cells take the row gaps too, and
    // the cap fills its cell while the legends keep the sizes of the unit key height.
    std::optional<double> cellHeight = std::nullopt;

    bool operator==(const KeyButton&) const = default;

    // The cap inside the cell (whose top-left is the origin), its corner radius, and its legend sizes.
    [[nodiscard]] Rect capFrame() const;
    [[nodiscard]] double cornerRadius() const;
    [[nodiscard]] double legendSize() const;
    [[nodiscard]] double secondarySize() const;
    [[nodiscard]] double splashSize() const;

    [[nodiscard]] bool isCharacterKey() const { return key.keyType() == KeyType::character; }
    // The display label of the state: the option face while option is held, else the waiting accent's
    // letter for it when there is one.
    [[nodiscard]] std::string primaryText() const;
    // The ligature the key's typed text would form after the character before the caret (not while option
    // is held).
    [[nodiscard]] std::optional<std::string> formedLigature() const;
    // A character key's main legend: that ligature, else the primary text.
    [[nodiscard]] std::string characterLegend() const;
    [[nodiscard]] double characterLegendOpacity() const;
    [[nodiscard]] double primaryVerticalOffset() const;

    // The small legend, when it shows, and where and how it is drawn as the downward swipe goes on.
    [[nodiscard]] std::optional<std::string> secondaryLegend() const;
    [[nodiscard]] double secondaryLabelOffset() const;  // at rest
    [[nodiscard]] double secondaryCurrentOffset() const;
    [[nodiscard]] double secondaryCurrentSize() const;
    [[nodiscard]] double secondaryOpacity() const;

    // The symbol a special key shows.
    [[nodiscard]] std::optional<std::string> currentSFSymbol() const;
    // The label of a layer toggle without a symbol.
    [[nodiscard]] std::optional<std::string> toggleKeyLabel() const;
    // Where the key takes the keyboard: its target, or "previous".
    [[nodiscard]] std::optional<std::string> layerAfterwards() const;
    [[nodiscard]] bool showsProminentReturnKey() const;
    // The room on each side of a toggle label measured `labelWidth` points wide.
    [[nodiscard]] double toggleLabelInset(double labelWidth) const;

    [[nodiscard]] KeyColor keyFill(bool isDark) const;
    [[nodiscard]] KeyColor specialGlyphColor(bool isDark) const;
    // Shrunk while pressed, except a disabled return key.
    [[nodiscard]] double pressScale() const;

    // "key:" and the identifier, then ">" and the layer afterwards, "|" and the shift output, "~" and a
    // slide output that differs from it, each where there is one.
    [[nodiscard]] std::string automationIdentifier() const;
};

}  // namespace velk
