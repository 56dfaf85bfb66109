/*
 * Carries whole-pixel widget geometry into the floating-point placement and back. The popup is
 * measured first, because where it goes depends on its size.
 */
#include "EditorViews/BesideAnchorPlacement.hpp"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace velk {

QSize BesideAnchorPlacement::measured(const QWidget& popup, Size proposal) {
    // Qt's invalid size hint is -1 by -1; the last step raises it to zero.
    const QSize hint = popup.sizeHint().expandedTo(popup.minimumSizeHint()).expandedTo(QSize(0, 0));
    // Rounded down so the popup never exceeds the proposal: 200.7 allows 200.
    const int width = std::min(hint.width(), static_cast<int>(std::floor(proposal.width)));
    // Asked for at the width already limited, since wrapped text grows higher as it gets narrower.
    int height = popup.hasHeightForWidth() ? popup.heightForWidth(width) : hint.height();
    height = std::min(std::max(height, 0), static_cast<int>(std::floor(proposal.height)));
    return {width, height};
}

void BesideAnchorPlacement::place(QWidget& popup, const BesideAnchor& beside, const QRect& bounds) {
    const Rect area{static_cast<double>(bounds.x()), static_cast<double>(bounds.y()),
                    static_cast<double>(bounds.width()), static_cast<double>(bounds.height())};
    const QSize size = measured(popup, BesideAnchor::proposal({area.width, area.height}));
    const Rect frame = beside.frame({static_cast<double>(size.width()), static_cast<double>(size.height())}, area);
    popup.setGeometry(static_cast<int>(std::lround(frame.x)), static_cast<int>(std::lround(frame.y)), size.width(),
                      size.height());
}

}  // namespace velk
