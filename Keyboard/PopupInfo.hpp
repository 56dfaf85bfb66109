// What the views and the application see of an open long-press popup.
#pragma once

#include "Core/Appearance/KeyCalloutGeometry.hpp"
#include "Core/Appearance/Rect.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace velk {

class KeyModel;

struct PopupInfo {
    static constexpr std::size_t keyCellIndex = 0;

    std::string ownerKeyIdentifier;
    // The key's own cell first, then the alternates.
    std::vector<std::string> characters;
    Rect buttonFrame;
    std::size_t selectedIndex = keyCellIndex;
    KeyCalloutGeometry geometry;

    [[nodiscard]] bool isOwned(const KeyModel& by) const;
};

}  // namespace velk
