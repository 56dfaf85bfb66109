// "Import": picks one layout file through the application's file dialogs (or the desktop's own without
// them) and imports it into the library model, which keeps any failure for the import alert.
#pragma once

#include "EditorViews/SymbolLabelButton.hpp"

namespace velk {

class LayoutFileDialogs;
class LayoutLibraryModel;

class LayoutImportButton : public SymbolLabelButton {
    Q_OBJECT

public:
    // The model and the dialogs outlive the button.
    LayoutImportButton(LayoutLibraryModel& layouts, LayoutFileDialogs* dialogs, QWidget* parent = nullptr);

private:
    void chooseFile();

    LayoutLibraryModel& layouts_;
    LayoutFileDialogs* dialogs_;
};

}  // namespace velk
