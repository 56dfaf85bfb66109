/*
 * Solves the key sizes for a screen and keeps them in published properties, from which heights and
 * widths are worked out on request. `update` gathers the layout's measures, leaves the solving to
 * KeyboardGeometry and passes a solution on to `publish`. The display's shorter side is kept apart
 * from the solved values and decides only whether key faces are compact. A unit width of 0 stands
 * for a keyboard not yet measured.
 */
#include "Keyboard/KeyboardDimensions.hpp"

#include "Core/Keys/KeyLayerModel.hpp"
#include "Core/Keys/KeyboardRow.hpp"
#include "Core/Selection/KeyboardLayoutModel.hpp"
#include "Platform/Foundation/Log.hpp"

#include <cstdio>

namespace velk {

// The log is kept by reference, so it must outlive this object.
KeyboardDimensions::KeyboardDimensions(const ObservableObject& owner, const Log& log)
    : log_(log),
      unitKeyWidth_(owner, 0),
      unitKeyHeight_(owner, 0),
      keyboardWidth_(owner, 0),
      horizontalPadding_(owner, 0),
      displayShortDimension_(owner, 0) {}

KeyboardGeometry KeyboardDimensions::geometry() const {
    return {.keyboardWidth = keyboardWidth(),
            .unitKeyWidth = unitKeyWidth(),
            .unitKeyHeight = unitKeyHeight(),
            .horizontalPadding = horizontalPadding()};
}

void KeyboardDimensions::update(double screenWidth, double screenHeight, double displayShortDimension,
                                const KeyboardLayoutModel& layout, const KeyLayerModel& layer,
                                const KeyboardConditions& conditions) {
    // An unequal comparison also lets a value that is not a number through, on either side.
    if (displayShortDimension != this->displayShortDimension()) {
        // Stored before the screen is checked, so the choice of compact faces follows the display
        // even when nothing can be solved.
        setDisplayShortDimension(displayShortDimension);
    }
    // Negated comparisons also catch a value that is not a number, for which `> 0` is false; `<=
    // 0` would let it through to the solver.
    if (!(screenWidth > 0) || !(screenHeight > 0)) {
        char message[200];
        std::snprintf(message, sizeof message,
                      "Invalid screen dimensions: %fx%f; unitKeyWidth stays %f — the keyboard renders nothing at 0",
                      screenWidth, screenHeight, unitKeyWidth());
        log_.error(message);
        return;
    }
    // The height basis comes from the whole layout but the widest row from the showing layer, so a
    // change of layer calls for a new update. A missing row spacing counts as 0.
    const std::optional<KeyboardGeometry> solved =
        KeyboardGeometry::solve(screenWidth, screenHeight, layout.heightBasisWidthUnits(conditions),
                                layer.maxRowWidthUnits(conditions), layout.config.rowSpacing.value_or(0));
    if (solved) {
        publish(*solved);
    }
}

void KeyboardDimensions::publish(const KeyboardGeometry& geometry) {
    const KeyboardGeometry old = this->geometry();
    if (geometry == old) {
        return;
    }
    // Logs only a change between unmeasured and measured: 0 to 32 is reported, 32 to 36 is not.
    if ((geometry.unitKeyWidth > 0) != (old.unitKeyWidth > 0)) {
        char message[160];
        std::snprintf(message, sizeof message, "unitKeyWidth %f -> %f container width=%f", old.unitKeyWidth,
                      geometry.unitKeyWidth, geometry.keyboardWidth);
        log_.notice(message);
    }
    keyboardWidth_.set(geometry.keyboardWidth);
    unitKeyWidth_.set(geometry.unitKeyWidth);
    unitKeyHeight_.set(geometry.unitKeyHeight);
    horizontalPadding_.set(geometry.horizontalPadding);
}

bool KeyboardDimensions::usesCompactKeyFaces() const {
    return KeyboardGeometry::usesCompactKeyFaces(displayShortDimension());
}

double KeyboardDimensions::keyRowsHeight(const KeyLayerModel& layer, const KeyboardConditions& conditions,
                                         double rowSpacing) const {
    // Before the first solution the fixed height is returned whatever the rows and spacing are.
    if (!(unitKeyWidth() > 0)) {
        return unmeasuredKeyRowsHeight;
    }
    return geometry().keyRowsHeight(static_cast<int>(layer.visibleRows(conditions).size()), rowSpacing);
}

double KeyboardDimensions::keyAreaWidth(const KeyLayerModel& layer, const KeyboardConditions& conditions) const {
    // Gives 0 until the keyboard is measured; afterwards, 32 points a unit and a widest row of 10
    // units give 320.
    return unitKeyWidth() * layer.maxRowWidthUnits(conditions);
}

double KeyboardDimensions::rowUnitWidth(const KeyboardRow& row, const KeyLayerModel& layer,
                                        const KeyboardConditions& conditions) const {
    return geometry().rowUnitWidth(row.widthUnits(conditions), layer.maxRowWidthUnits(conditions));
}

}  // namespace velk
