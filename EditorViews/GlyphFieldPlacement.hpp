// Where the glyph field stands over the key or ligature slot being edited: as high as the target, at least
// 36 points wide and as wide as the text it must hold, centred on the target but moved inwards so that it
// stays within the overlay.
#pragma once

#include "Core/Appearance/Rect.hpp"

namespace velk {

class GlyphFieldPlacement {
public:
    GlyphFieldPlacement() = delete;

    static constexpr double leastWidth = 36;

    // The glyph font's size over the target: half its height.
    [[nodiscard]] static double fontSize(const Rect& target) { return target.height / 2; }
    // `target` is in the overlay's coordinates; `naturalWidth` the width the field's text needs, 0 when one
    // glyph is all it holds.
    [[nodiscard]] static Rect frame(const Rect& target, double overlayWidth, double naturalWidth);
};

}  // namespace velk
