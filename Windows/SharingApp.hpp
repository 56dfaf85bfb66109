// The application as layout sharing needs it: an activating application that can also clear a panel of
// the windows a share put on it.
#pragma once

#include "Windows/ActivatingApp.hpp"

class QWidget;

namespace velk {

class SharingApp : public ActivatingApp {
public:
    // Ends the panel's sheet (a window-modal dialog on it) and hides every other window it holds.
    virtual void removeWindows(QWidget& attachedTo) = 0;
};

}  // namespace velk
