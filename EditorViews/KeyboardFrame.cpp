#include "EditorViews/KeyboardFrame.hpp"

#include <algorithm>

namespace velk {

Size KeyboardFrame::size(std::optional<double> proposedHeight) const {
    double drawn = width;
    if (proposedHeight) {
        drawn = std::min(width, std::max(leastWidth, *proposedHeight * aspectRatio));
    }
    return {std::min(available, drawn), drawn / aspectRatio};
}

}  // namespace velk
