#include "EditorViews/GlyphFieldPlacement.hpp"

#include <algorithm>

namespace velk {

Rect GlyphFieldPlacement::frame(const Rect& target, double overlayWidth, double naturalWidth) {
    const double width = std::min(std::max({target.width, leastWidth, naturalWidth}), overlayWidth);
    // A field that fills the overlay is centred in it.
    const double centreX = std::max(width / 2, std::min(target.midX(), overlayWidth - width / 2));
    return {centreX - width / 2, target.y, width, target.height};
}

}  // namespace velk
