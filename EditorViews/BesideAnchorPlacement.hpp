// Places a popup widget beside an anchor inside the area its parent gives it: the popup is measured against
// the area less its margins, then moved to where BesideAnchor puts a popup of that size.
#pragma once

#include "Core/Appearance/Size.hpp"
#include "EditorViews/BesideAnchor.hpp"

#include <QRect>
#include <QSize>

class QWidget;

namespace velk {

class BesideAnchorPlacement {
public:
    BesideAnchorPlacement() = delete;

    // `bounds` is in the popup's parent's coordinates; the anchor is relative to the bounds' top-left corner.
    static void place(QWidget& popup, const BesideAnchor& beside, const QRect& bounds);
    // The popup's size for a proposal: its preferred size, no larger than the proposal, its height
    // following its width where it wraps.
    [[nodiscard]] static QSize measured(const QWidget& popup, Size proposal);
};

}  // namespace velk
