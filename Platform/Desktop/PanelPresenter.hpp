// How a panel reaches the screens, held by each panel's owner so that tests can put another in its place.
#pragma once

#include <QRect>

#include <optional>

class QWidget;

namespace velk {

class PanelPresenter {
public:
    virtual ~PanelPresenter() = default;

    // The available area (without the desktop's panels and docks) of the screen that holds most of the
    // panel; none when there is no screen.
    [[nodiscard]] virtual std::optional<QRect> visibleFrame(const QWidget& panel) const = 0;
    // Sets the panel's frame, title bar included, animated or at once.
    virtual void setFrame(const QRect& frame, QWidget& panel, bool animate) const = 0;
    // Centres the panel on the screen that holds most of it.
    virtual void center(QWidget& panel) const = 0;
    // Shows the panel above the others without taking the focus from the application typed into.
    virtual void orderFrontRegardless(QWidget& panel) const = 0;
    // Hides the panel.
    virtual void orderOut(QWidget& panel) const = 0;
    // Gives the panel the keyboard focus.
    virtual void makeKey(QWidget& panel) const = 0;
};

}  // namespace velk
