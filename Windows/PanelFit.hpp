// Where the utility panel goes when its page asks for another size, in Qt's coordinates (origin top-left,
// y growing downward): its top edge and horizontal centre stay, inside the visible frame of its screen.
#pragma once

#include <QRect>
#include <QSize>

#include <optional>

namespace velk {

struct PanelFit {
    // Whether the page's size differs from the one fitted last by a point or more in either dimension.
    [[nodiscard]] static bool changes(const std::optional<QSize>& fitted, QSize size);

    // The frame of that size that keeps the current frame's top edge and horizontal centre, moved inside the
    // visible frame when there is one. A frame wider than the visible frame sits at its left edge, one
    // taller keeps its top at the visible frame's top.
    [[nodiscard]] static QRect frame(const QRect& current, QSize size, const std::optional<QRect>& visibleFrame);
};

}  // namespace velk
