// The panel presenter on Qt's screens.
#pragma once

#include "Platform/Desktop/PanelPresenter.hpp"

namespace velk {

struct ScreenPresenter final : PanelPresenter {
    // Reads Qt's screens in their own order (the primary screen first).
    [[nodiscard]] std::optional<QRect> visibleFrame(const QWidget& panel) const override;
    // Animated frames move over 0.25 s, easing in and out.
    void setFrame(const QRect& frame, QWidget& panel, bool animate) const override;
    void center(QWidget& panel) const override;
    void orderFrontRegardless(QWidget& panel) const override;
    void orderOut(QWidget& panel) const override;
    void makeKey(QWidget& panel) const override;
};

}  // namespace velk
