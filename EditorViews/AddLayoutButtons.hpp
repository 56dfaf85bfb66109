// The import and "New Layout" buttons of the layout list's "Custom" heading, drawn as the toolbar's icons.
#pragma once

#include "Core/Settings/UserSettings.hpp"

#include <QWidget>

#include <functional>

namespace velk {

class LayoutFileDialogs;
class LayoutLibraryModel;

class AddLayoutButtons : public QWidget {
    Q_OBJECT

public:
    using OnCreate = std::function<void(UserSettings::KeyboardLayout)>;

    // The model and the dialogs (none for the desktop's own) outlive the buttons.
    AddLayoutButtons(LayoutLibraryModel& layouts, OnCreate onCreate, LayoutFileDialogs* dialogs,
                     QWidget* parent = nullptr);
};

}  // namespace velk
