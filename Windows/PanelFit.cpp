#include "Windows/PanelFit.hpp"

#include "Platform/Desktop/MoveInto.hpp"

namespace velk {

bool PanelFit::changes(const std::optional<QSize>& fitted, QSize size) {
    // Widget sizes are whole points, so any difference is one of a point or more.
    return !fitted || *fitted != size;
}

QRect PanelFit::frame(const QRect& current, QSize size, const std::optional<QRect>& visibleFrame) {
    // With y growing downward the top edge is the frame's own y.
    const QRect kept(current.x() + (current.width() - size.width()) / 2, current.y(), size.width(), size.height());
    if (!visibleFrame) {
        return kept;
    }
    return {originInside(kept, *visibleFrame), size};
}

}  // namespace velk
