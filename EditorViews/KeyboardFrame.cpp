/*
 * Takes the height from the uncut width: drawn 800 in a room of 600 at aspect ratio 2 gives 600 by
 * 400.
 */
#include "EditorViews/KeyboardFrame.hpp"

#include <algorithm>

namespace velk {

Size KeyboardFrame::size(std::optional<double> proposedHeight) const {
    double width = drawn.width;
    if (proposedHeight) {
        width = std::min(drawn.width, std::max(drawn.leastWidth, *proposedHeight * drawn.aspectRatio));
    }
    return {std::min(drawn.available, width), width / drawn.aspectRatio};
}

}  // namespace velk
