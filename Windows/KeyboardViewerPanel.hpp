// The keyboard viewer's floating panel: a titled window that never takes the keyboard, holding the viewer's
// view at the keyboard's proportions, remembering where it was and handing its close button to the viewer.
#pragma once

#include "Core/Appearance/Size.hpp"
#include "Windows/NonActivatingPanel.hpp"
#include "Windows/OnScreenKeyboardViewer.hpp"

namespace velk {

class KeyboardViewerView;
class PanelPresenter;
class UserDefaults;

class KeyboardViewerPanel final : public NonActivatingPanel, public OnScreenKeyboardViewer::Panel {
public:
    // The viewer, the defaults and the presenter outlive the panel.
    KeyboardViewerPanel(OnScreenKeyboardViewer& viewer, UserDefaults& defaults, const PanelPresenter& presenter);

    [[nodiscard]] bool isVisible() const override { return QWidget::isVisible(); }
    void orderFront() override;
    void orderOut() override;
    void refit() override;

    [[nodiscard]] KeyboardViewerView& view() const { return *view_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The content size for a width, the keyboard's proportions kept.
    void fitTo(double width);
    void saveFrame();

    OnScreenKeyboardViewer& viewer_;
    UserDefaults& defaults_;
    const PanelPresenter& presenter_;
    KeyboardViewerView* view_;
    // Frames are saved only once the panel has found its place.
    bool isPlaced_ = false;
};

}  // namespace velk
