#include "EditorViews/ToolbarLabelStyle.hpp"

#include "EditorViews/SymbolButton.hpp"

#include <cmath>

namespace velk {

const ToolbarLabelStyle ToolbarLabelStyle::toolbar{44, 40, 18};
const ToolbarLabelStyle ToolbarLabelStyle::editorActions{40, 40, 16};

void ToolbarLabelStyle::apply(SymbolButton& button) const {
    button.setToolButtonStyle(Qt::ToolButtonIconOnly);
    button.setAutoRaise(true);
    button.setFixedSize(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
    button.setSymbolSize(iconSize);
}

}  // namespace velk
