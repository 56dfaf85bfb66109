// The icon-only look of the layout toolbar's, the list heading's and the editor's action buttons: the
// symbol alone, centred in a fixed frame that is all click area. The title is not drawn, so each button
// carries an accessibility label of its own.
#pragma once

namespace velk {

class SymbolLabelButton;

struct ToolbarLabelStyle {
    double width;
    double height;
    double iconSize;

    // The layout toolbar and the list heading.
    static const ToolbarLabelStyle toolbar;
    // The editor's action row.
    static const ToolbarLabelStyle editorActions;

    void apply(SymbolLabelButton& button) const;
};

}  // namespace velk
