/*
 * Gathers what it takes to draw one layer at one display size and turns it into cells and caps on
 * request. The two factories choose the rows visible under a set of conditions, measure them under
 * those same conditions and pass everything to the constructor, which solves the geometry. After
 * that, grid and keyButton work from the stored members at each call, while pressed keys and shift
 * arrive from outside in a KeyFacesState.
 */
#include "Keyboard/KeyboardFaces.hpp"

#include "Core/Appearance/KeyboardFontScaling.hpp"
#include "Core/Keys/KeyboardConditions.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Selection/IGCLayout.hpp"
#include "Core/Services/DefaultLogger.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Keyboard/MacModifier.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Error.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace velk {

namespace {

// Relies on fatal not returning, since the result is dereferenced right after the check. A missing
// row spacing counts as 0, as it does in rowSpacing().
KeyboardGeometry solved(Size display, double heightBasis, double layerWidthUnits, const KeyboardConfig& config) {
    const auto geometry = KeyboardGeometry::solve(display.width, display.height, heightBasis, layerWidthUnits,
                                                  config.rowSpacing.value_or(0));
    if (!geometry) {
        char size[64];
        std::snprintf(size, sizeof size, "(%.1f, %.1f)", display.width, display.height);
        fatal(std::string("No keyboard geometry for the drawn layout on a ") + size + " display");
    }
    return *geometry;
}

// Only visible keys count, so a row whose character keys are all hidden under the conditions holds
// none.
bool holdsCharacterKey(const KeyboardRow& row, const KeyboardConditions& conditions) {
    const auto keys = row.visibleKeys(conditions);
    return std::any_of(keys.begin(), keys.end(),
                       [](const KeyModel& key) { return key.keyType() == KeyType::character; });
}

}  // namespace

// Members are initialised in the order the class declares them, and the geometry is solved from
// `config_` because `config` has been moved from by then. Declaring `config_` after `geometry_`
// would make solved read an object not yet built.
KeyboardFaces::KeyboardFaces(std::vector<KeyboardRow> rows, std::shared_ptr<KeyboardConditions> conditions,
                             KeyboardConfig config, double layerWidthUnits, double heightBasisWidthUnits,
                             std::optional<std::string> capsLockTarget, Size display)
    : rows_(std::move(rows)),
      conditions_(std::move(conditions)),
      config_(std::move(config)),
      geometry_(solved(display, heightBasisWidthUnits, layerWidthUnits, config_)),
      layerWidthUnits_(layerWidthUnits),
      capsLockTarget_(std::move(capsLockTarget)),
      isCompact_(display.width <= 600) {}

std::shared_ptr<KeyboardConditions> KeyboardFaces::docked(Size display, bool globeRequired) {
    auto conditions = std::make_shared<KeyboardConditions>();
    conditions->setGlobeRequired(globeRequired);
    conditions->setSizePredicates(display.width, display.height);
    conditions->setCapsLockSwitchesScript(UserSettings::capsLockSwitchesToABC());
    return conditions;
}

KeyboardFaces KeyboardFaces::shavianLayout(const KeyboardLayout& layout, Size display, bool globeRequired) {
    KeyboardDefinitions definitions;
    try {
        definitions = KeyboardDefinitionLoader::loadDefinitions(layout, "shavian", &Bundle::core(),
                                                                std::make_shared<DefaultLogger>("LayoutLoader"));
    } catch (const std::exception& error) {
        fatal(std::string("Failed to load the keyboard's other layers to draw a layout: ") + error.what());
    }
    const KeyboardLayoutModel model = IGCLayout::assemble(definitions, "shavian");
    // The name has to match the one given to the loader and to assemble. `layer` points into the
    // local `model`, so the constructor takes what is read from it by value.
    const KeyLayerModel* layer = model.layer("shavian");
    if (layer == nullptr) {
        fatal("Assembled keyboard has no layer named shavian");
    }
    auto conditions = docked(display, globeRequired);
    return {layer->visibleRows(*conditions),
            conditions,
            model.config,
            layer->maxRowWidthUnits(*conditions),
            model.heightBasisWidthUnits(*conditions),
            layer->capsLockTarget(*conditions),
            display};
}

// A layer with no visible character key leaves `widest` at 0; no finite unit width can be solved
// from that, so the constructor stops the program.
KeyboardFaces KeyboardFaces::physicalKeys(const KeyLayerModel& layer, bool hasModifierRow) {
    std::shared_ptr<KeyboardConditions> conditions = KeyboardConditions::physicalKeyboard();
    conditions->setCapsLockSwitchesScript(UserSettings::capsLockSwitchesToABC());
    std::vector<KeyboardRow> rows;
    double widest = 0;
    // Rows of special and space keys alone are the touch keyboard's, not the physical one's.
    for (KeyboardRow& row : layer.visibleRows(*conditions)) {
        if (holdsCharacterKey(row, *conditions)) {
            // Has to be measured before the move on the next line empties the row.
            widest = std::max(widest, row.widthUnits(*conditions));
            rows.push_back(std::move(row));
        }
    }
    // Waits for the loop to end because `widest` is final only then. Being added last makes this
    // the bottom row, which gets no gap below it.
    if (hasModifierRow) {
        rows.push_back(MacModifier::row(widest));
    }
    // Asked of the whole layer, whereas `widest` covers only the rows kept above.
    const double heightBasis = layer.heightBasisWidthUnits(*conditions);
    auto capsLockTarget = layer.capsLockTarget(*conditions);
    return {std::move(rows),           conditions,       layer.config(), widest, heightBasis,
            std::move(capsLockTarget), iPad13InchDisplay};
}

// Rows without keys count here as they do in the grid, so the height ends where the bottom cells
// end: 4 rows of 45 with a gap of 10 give 50 + 3 * 55 = 215.
Size KeyboardFaces::naturalSize() const {
    return {geometry_.keyboardWidth, geometry_.keyRowsHeight(static_cast<int>(rows_.size()), rowSpacing())};
}

double KeyboardFaces::characterLegendSize() const {
    return KeyboardFontScaling::renderedCharacterLegendSize(geometry_.unitKeyWidth, geometry_.unitKeyHeight,
                                                            isCompact_);
}

// The layout's references to the rows and conditions are needed only during this call; the grid
// owns its cells and its layer.
KeyboardGrid KeyboardFaces::grid() const {
    return KeyboardGrid::compute({.rows = rows_,
                                  .conditions = *conditions_,
                                  .layerWidthUnits = layerWidthUnits_,
                                  .geometry = geometry_,
                                  .rowSpacing = rowSpacing()},
                                 KeyLayerModel("faces", rows_, config_));
}

// `keyHeight` leaves out the row gap, while `cellHeight` includes the cell's share of it. A press
// is matched by identifier, not by position.
KeyButton KeyboardFaces::keyButton(const KeyboardGrid::Cell& cell, const KeyFacesState& state) const {
    return {.key = cell.key,
            .keyHeight = geometry_.unitKeyHeight,
            .config = config_,
            .unitKeyWidth = geometry_.unitKeyWidth,
            .shiftState = state.shiftState,
            .isCapsLockActive = state.isCapsLockActive,
            .isCompact = isCompact_,
            .keySpacing = keySpacing(),
            .rowSpacing = rowSpacing(),
            .isPressed = state.pressedKeyIdentifier == cell.key.identifier(),
            .precedingCharacter = state.precedingCharacter,
            .isBottomRow = cell.isBottomRow,
            .isOptionHeld = state.isOptionHeld,
            .accentedLetters = state.accentedLetters,
            .capsLockTarget = capsLockTarget_,
            .cellHeight = cell.frame.height};
}

// One point more than half the row gap comes off vertically. With gaps of 6 and 10, a 40 by 55
// cell at (0, 0) gives a 34 by 43 cap at (3, 6).
Rect KeyboardFaces::insetToCap(const Rect& cell, double keySpacing, double rowSpacing, bool isBottomRow) {
    const double side = keySpacing / 2;
    const double top = rowSpacing / 2 + 1;
    const double bottom = isBottomRow ? 0 : top;
    return {cell.x + side, cell.y + top, cell.width - 2 * side, cell.height - top - bottom};
}

// A quarter of the shorter side, limited by the configured radius: a shorter side of 34 gives 8.5,
// so a configured 5 stays 5 and a configured 12 becomes 8.5. A missing radius, or a cell no larger
// than its gaps, gives 0.
double KeyboardFaces::overlayCornerRadius(const Rect& cell) const {
    const double shorter = std::min(cell.width - keySpacing(), cell.height - 2 * (rowSpacing() / 2 + 1));
    const double configured = config_.cornerRadius.value_or(0);
    return shorter > 0 && configured > 0 ? std::min(shorter / 4, configured) : 0;
}

}  // namespace velk
