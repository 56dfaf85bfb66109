// The long-press popup while it is open: the key that opened it, its alternates, the selected cell, and
// the key's own cell legend, which a lift freezes so that a later shift change does not alter it.
#pragma once

#include "Core/Appearance/KeyCalloutGeometry.hpp"
#include "Core/Appearance/Rect.hpp"
#include "Core/Appearance/Size.hpp"
#include "Core/Keys/KeyModel.hpp"
#include "Core/Keys/ShiftState.hpp"
#include "Keyboard/PopupInfo.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

struct PopupSession {
    // A drag must go further up than this before the finger picks an alternate.
    static constexpr double selectionLift = 20;

    KeyModel ownerKey;
    std::vector<std::string> alternates;
    Rect keyFrame;
    KeyCalloutGeometry geometry;
    std::size_t selectedIndex = PopupInfo::keyCellIndex;
    // The key's slide output while a swipe-down is armed.
    std::optional<std::string> swipeDownOutput = std::nullopt;
    std::optional<std::string> keyCellLegendAtLift = std::nullopt;

    [[nodiscard]] bool isOwned(const KeyModel& by) const { return ownerKey.identifier() == by.identifier(); }

    // The frozen legend, else what the swipe-down output or the key's face for the shift state types after
    // the ligature anchor.
    [[nodiscard]] std::string keyCellLegend(ShiftState shiftState, std::optional<std::string_view> anchor) const;
    // The cell a drag from the key points at: the key's own cell unless the drag went far enough up.
    [[nodiscard]] std::size_t cellIndex(const Size& dragTranslation) const;
    // The selected alternate; none while the key's own cell is selected.
    [[nodiscard]] std::optional<std::string> selectedAlternate() const;
    [[nodiscard]] PopupInfo info(ShiftState shiftState, std::optional<std::string_view> anchor) const;
};

}  // namespace velk
