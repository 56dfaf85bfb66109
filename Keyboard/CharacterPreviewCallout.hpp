// The character preview as drawn: the text it shows after the ligature anchor, and where its callout sits.
#pragma once

#include "Core/Appearance/KeyCalloutGeometry.hpp"

#include <string>

namespace velk {

struct CharacterPreviewCallout {
    std::string legend;
    KeyCalloutGeometry geometry;
};

}  // namespace velk
