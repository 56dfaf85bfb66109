// One keyboard layer laid out as rows of key caps for a display: the rows, the conditions they were chosen
// under, the configuration, the solved geometry and the key cap of each key for a moment's faces. The
// keyboard faces view draws it; its cells are the key grid's, so hit testing matches the drawing.
#pragma once

#include "Core/Appearance/Size.hpp"
#include "Core/Definitions/KeyboardConfig.hpp"
#include "Core/Keys/KeyLayerModel.hpp"
#include "Core/Keys/KeyboardRow.hpp"
#include "Keyboard/KeyButton.hpp"
#include "Keyboard/KeyFacesState.hpp"
#include "Keyboard/KeyboardGeometry.hpp"
#include "Keyboard/KeyboardGrid.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {

class KeyboardConditions;
class KeyboardLayout;

class KeyboardFaces {
public:
    // The display every physical-keyboard drawing is laid out for.
    static constexpr Size iPad13InchDisplay{1032, 1376};

    // A Shavian layout's main layer with its companions, as it looks docked on the display.
    [[nodiscard]] static KeyboardFaces shavianLayout(const KeyboardLayout& layout, Size display, bool globeRequired);
    // The layer's rows that hold a character key, as the physical keyboard, with the modifier row below.
    [[nodiscard]] static KeyboardFaces physicalKeys(const KeyLayerModel& layer, bool hasModifierRow);
    // Conditions of their own (never the process-wide ones) for a keyboard docked on the display.
    [[nodiscard]] static std::shared_ptr<KeyboardConditions> docked(Size display, bool globeRequired);

    // Every input given. A display the geometry cannot be solved for stops the program.
    KeyboardFaces(std::vector<KeyboardRow> rows, std::shared_ptr<KeyboardConditions> conditions, KeyboardConfig config,
                  double layerWidthUnits, double heightBasisWidthUnits, std::optional<std::string> capsLockTarget,
                  Size display);

    [[nodiscard]] const std::vector<KeyboardRow>& rows() const { return rows_; }
    [[nodiscard]] const KeyboardConditions& conditions() const { return *conditions_; }
    [[nodiscard]] const KeyboardConfig& config() const { return config_; }
    [[nodiscard]] const KeyboardGeometry& geometry() const { return geometry_; }
    [[nodiscard]] double layerWidthUnits() const { return layerWidthUnits_; }
    [[nodiscard]] const std::optional<std::string>& capsLockTarget() const { return capsLockTarget_; }
    [[nodiscard]] bool isCompact() const { return isCompact_; }

    // The keyboard's width, and the height of its rows.
    [[nodiscard]] Size naturalSize() const;
    [[nodiscard]] double keySpacing() const { return config_.keySpacing.value_or(0); }
    [[nodiscard]] double rowSpacing() const { return config_.rowSpacing.value_or(0); }
    [[nodiscard]] double characterLegendSize() const;

    // The key cells in drawing order, laid out exactly as the key grid lays them out.
    [[nodiscard]] KeyboardGrid grid() const;
    // The cap of a cell's key as the moment's faces show it.
    [[nodiscard]] KeyButton keyButton(const KeyboardGrid::Cell& cell, const KeyFacesState& state) const;
    // Anything laid over a cap is inset as the cap is; `isBottomRow` drops the inset below.
    [[nodiscard]] Rect insetToCap(const Rect& cell, bool isBottomRow) const {
        return insetToCap(cell, keySpacing(), rowSpacing(), isBottomRow);
    }
    // The same for any spacing, for what draws a cap without the faces at hand.
    [[nodiscard]] static Rect insetToCap(const Rect& cell, double keySpacing, double rowSpacing, bool isBottomRow);
    // The corner radius of what is laid over the cap of a cell.
    [[nodiscard]] double overlayCornerRadius(const Rect& cell) const;

private:
    std::vector<KeyboardRow> rows_;
    std::shared_ptr<KeyboardConditions> conditions_;
    KeyboardConfig config_;
    KeyboardGeometry geometry_;
    double layerWidthUnits_;
    std::optional<std::string> capsLockTarget_;
    bool isCompact_;
};

}  // namespace velk
