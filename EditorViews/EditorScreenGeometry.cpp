/*
 * Computes the editor column's positions as plain arithmetic, without touching a widget. `frames`
 * runs down the column, each top resting on the one before, while the other functions size the
 * ligature list and place the finished column in its scroll view.
 */
#include "EditorViews/EditorScreenGeometry.hpp"

#include "Keyboard/KeyboardFaces.hpp"

#include <algorithm>

namespace velk {

namespace {

[[nodiscard]] double followedBySpacing(double height, double spacing) { return height > 0 ? height + spacing : 0; }

}  // namespace

EditorScreenGeometry::Frames EditorScreenGeometry::frames(double offeredWidth, const Parts& parts, double spacing,
                                                          double ligaturesHeight, double statusHeight) {
    const double x = offeredWidth;
    const double controls = parts.controls(x, std::nullopt);
    const double naturalKeyboard = parts.keyboard(x, std::nullopt);
    const double header = parts.header(x, std::nullopt);

    const double controlsTop = followedBySpacing(header, spacing);
    // With no header, controls 40 high and spacing 12, the controls start at 0 and the keyboard at
    // 52.
    const double keyboardTop = controlsTop + followedBySpacing(controls, spacing);
    // The keyboard is measured twice: unconstrained for its natural height, then offered that height.
    const double keyboard = parts.keyboard(x, naturalKeyboard);
    const double ligaturesTop = keyboardTop + followedBySpacing(keyboard, spacing);
    // The height returned counts, not the one offered, so a hidden list can answer 0.
    const double ligatures = parts.ligatures(x, ligaturesHeight);
    const double statusTop = ligaturesTop + ligatures + spacing;

    return {.header = {0, 0, x, header},
            .controls = {0, controlsTop, x, controls},
            .keyboard = {0, keyboardTop, x, keyboard},
            .ligatures = {0, ligaturesTop, x, ligatures},
            .status = {0, statusTop, x, statusHeight},
            .size = {x, statusTop + statusHeight}};
}

double EditorScreenGeometry::ligatureLetterSize(const KeyboardFaces& desktop) {
    // A legend of 20 on a keyboard 291.6 high scales by 0.8 to 16.
    return desktop.characterLegendSize() * ligatureReferenceKeyboardHeight / desktop.naturalSize().height;
}

// Four rows have three gaps, hence the 10 taken off: letter size 17 gives 4 × 36 − 10 + 14 + 28 =
// 176.
double EditorScreenGeometry::ligaturesHeight(double letterSize) {
    // Four rows of tiles 26/17 of the letter size high, 10 apart, and the list's own room around them.
    return 4 * (letterSize * 26 / 17 + 10) - 10 + 14 + 28;
}

Rect EditorScreenGeometry::column(double viewWidth, double columnHeight) {
    // A view 1000 wide puts the column at x 110; one narrower than the column puts it at 0.
    return {std::max(0.0, (viewWidth - width) / 2), topPadding, width, columnHeight};
}

Size EditorScreenGeometry::content(double viewWidth, double columnHeight) {
    return {std::max(viewWidth, width), topPadding + columnHeight + bottomPadding};
}

}  // namespace velk
