// A menu of the built-in layouts, each item titled with the layout's name: the editor's Start Again and
// the layout list's New Layout start from the one chosen.
#pragma once

#include "Core/Settings/UserSettings.hpp"
#include "EditorViews/SymbolLabelButton.hpp"

#include <functional>
#include <string>

class QMenu;

namespace velk {

class TemplateMenu : public SymbolLabelButton {
    Q_OBJECT

public:
    using Action = std::function<void(UserSettings::KeyboardLayout)>;

    // The label is the title beside the symbol; the menu opens on a click, without an indicator. The
    // action runs at the next turn of the event loop after an item is chosen.
    TemplateMenu(const QString& title, std::string systemImage, Action action, QWidget* parent = nullptr);

    // One item per built-in layout, in the order of the layouts.
    [[nodiscard]] QMenu& items() const { return *items_; }

private:
    QMenu* items_;
};

}  // namespace velk
