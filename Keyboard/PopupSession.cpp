/*
 * Works out what an open popup shows and which cell a drag or the stored selection means. Cell 0
 * is the key's own throughout, so alternates start at cell 1.
 */
#include "Keyboard/PopupSession.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "Core/Typing/LigatureFormation.hpp"

#include <utility>

namespace velk {

std::string PopupSession::keyCellLegend(ShiftState shiftState, std::optional<std::string_view> anchor) const {
    if (keyCellLegendAtLift) {
        return *keyCellLegendAtLift;
    }
    const KeyBinding binding(swipeDownOutput ? *swipeDownOutput : ownerKey.output(shiftState));
    return LigatureFormation::textProduced(binding, anchor);
}

std::size_t PopupSession::cellIndex(const Size& dragTranslation) const {
    // Upwards is negative: a height of -20 still means the key's own cell, while -21 lets the
    // horizontal position choose.
    if (dragTranslation.height >= -selectionLift) {
        return PopupInfo::keyCellIndex;
    }
    // Measured from the middle of the callout's frame, so only the distance dragged counts, not
    // where on the key the finger went down.
    return geometry.cellIndex(geometry.frame().midX() + dragTranslation.width);
}

std::optional<std::string> PopupSession::selectedAlternate() const {
    if (selectedIndex == PopupInfo::keyCellIndex) {
        return std::nullopt;
    }
    // The geometry has one cell per alternate after the key's own, so cell i is alternate i - 1.
    return alternates.at(selectedIndex - 1);
}

PopupInfo PopupSession::info(ShiftState shiftState, std::optional<std::string_view> anchor) const {
    std::vector<std::string> characters{keyCellLegend(shiftState, anchor)};
    characters.insert(characters.end(), alternates.begin(), alternates.end());
    return {.ownerKeyIdentifier = ownerKey.identifier(),
            .characters = std::move(characters),
            .buttonFrame = keyFrame,
            .selectedIndex = selectedIndex,
            .geometry = geometry};
}

}  // namespace velk
