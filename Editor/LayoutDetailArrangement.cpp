/*
 * Computes the arrangement in one pass from two sizes: the window, together with the presence of a
 * device, decides margins, spacing and the turned display, while the pane decides between one
 * column and two and supplies the width to divide. Margins are settled first because the parts
 * share what they leave.
 */
#include "Editor/LayoutDetailArrangement.hpp"

#include "Editor/LayoutsNavigation.hpp"

namespace velk {

namespace {

constexpr double shortestStackedPane = 400;
constexpr double textShare = 0.45;

}  // namespace

LayoutDetailArrangement LayoutDetailArrangement::of(Size pane, Size window,
                                                    const std::optional<DepictedDisplay>& device) {
    const bool isWide = window.width >= LayoutsNavigation::leastSplitWidth;
    const bool isRoomy = isWide && device.has_value();
    LayoutDetailArrangement arrangement{.margin = isRoomy ? 24.0 : 16.0,
                                        .spacing = isRoomy ? 20.0 : 14.0,
                                        .isSideBySide = pane.height < shortestStackedPane && pane.width > pane.height,
                                        .largestLetterSize = device ? 34.0 : 17.0,
                                        .display = device};
    if (device && isWide && window.width > window.height) {
        // Height and width trade places in the arrangement's own copy, so 390 by 844 becomes 844
        // by 390.
        arrangement.display->size = {device->size.height, device->size.width};
    }
    const double available = pane.width - 2 * arrangement.margin;
    if (arrangement.isSideBySide) {
        // A pane 632 wide with margins of 16 leaves 600: 270 for the text and, after a spacing of
        // 14, 316 for the keyboard.
        arrangement.textWidth = textShare * available;
        arrangement.ligaturesWidth = arrangement.textWidth;
        arrangement.keyboardWidth = available - arrangement.textWidth - arrangement.spacing;
    } else {
        arrangement.textWidth = available;
        arrangement.ligaturesWidth = available;
        arrangement.keyboardWidth = available;
    }
    return arrangement;
}

}  // namespace velk
