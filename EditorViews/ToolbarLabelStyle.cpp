#include "EditorViews/ToolbarLabelStyle.hpp"

#include "EditorViews/SymbolLabelButton.hpp"

#include <cmath>

namespace velk {

const ToolbarLabelStyle ToolbarLabelStyle::toolbar{44, 40, 18};
const ToolbarLabelStyle ToolbarLabelStyle::editorActions{40, 40, 16};

void ToolbarLabelStyle::apply(SymbolLabelButton& button) const {
    button.setToolButtonStyle(Qt::ToolButtonIconOnly);
    button.setAutoRaise(true);
    button.setFixedSize(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
    button.setSymbolSize(iconSize);
    // Plain: no bezel, checked or not (the Input Menu button shows its state in its colour), only a faint
    // press.
    button.setStyleSheet(button.styleSheet() +
                         " QToolButton { border: none; background: transparent; }"
                         " QToolButton:pressed { background: rgba(127, 127, 127, 0.2); border-radius: 8px; }");
}

}  // namespace velk
