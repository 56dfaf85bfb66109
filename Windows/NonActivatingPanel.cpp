#include "Windows/NonActivatingPanel.hpp"

namespace velk {

namespace {

Qt::WindowFlags flagsFor(NonActivatingPanel::Style style) {
    // A tool window that stays on top and that the window manager never focuses.
    const Qt::WindowFlags floating = Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
    switch (style) {
        case NonActivatingPanel::Style::titled:
            return floating | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        case NonActivatingPanel::Style::bare:
            return floating | Qt::FramelessWindowHint;
    }
    return floating;
}

}  // namespace

NonActivatingPanel::NonActivatingPanel(Style style) : QWidget(nullptr, flagsFor(style)) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    // The application typed into is the active one, so tooltips must not wait for ours to be.
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

}  // namespace velk
