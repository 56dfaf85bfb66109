// A floating window that never takes the keyboard: it stays above the other windows, and clicking it leaves
// the focus with the application typed into.
#pragma once

#include <QWidget>

namespace velk {

class NonActivatingPanel : public QWidget {
public:
    enum class Style {
        // A title bar with a close button, for a window the user moves and closes (the keyboard viewer).
        titled,
        // No title bar, for a popup placed by the program (by the caret).
        bare,
    };

    explicit NonActivatingPanel(Style style);
};

}  // namespace velk
