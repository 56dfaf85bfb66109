// The choice of the screen that holds most of a window.
#pragma once

#include <QRect>

#include <cstddef>
#include <optional>
#include <span>

namespace velk {

// The index of the frame whose intersection with the rectangle has the largest area; ties keep the earlier
// frame, and a rectangle that meets none gets 0. None only for an empty list. Areas do not depend on which
// way y grows, so the answer holds for top-left and bottom-left origins alike.
[[nodiscard]] std::optional<std::size_t> screenIndex(const QRect& holdingMostOf,
                                                     std::span<const QRect> amongScreensFramed);

}  // namespace velk
