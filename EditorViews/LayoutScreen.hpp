// One layout of the library as a screen of its own, chosen by its ID and titled with its name; empty, with
// an empty title, once the layout is gone.
#pragma once

#include "Editor/DepictedDisplay.hpp"
#include "Editor/LayoutEditing.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "Editor/LayoutsNavigation.hpp"
#include "Editor/ShownLayout.hpp"
#include "EditorViews/QueuedRefresh.hpp"

#include <QWidget>

#include <optional>

namespace velk {

class LayoutDetail;
class LayoutFileDialogs;

class LayoutScreen : public QWidget {
    Q_OBJECT

public:
    // The model, the navigation and the dialogs (none for the desktop's own) outlive the screen, which
    // redraws whenever the model changes.
    LayoutScreen(ShownLayout::ID id, LayoutLibraryModel& layouts, LayoutsNavigation& navigation,
                 std::optional<DepictedDisplay> device, LayoutEditing editing, LayoutFileDialogs* dialogs = nullptr,
                 QWidget* parent = nullptr);

    // None once the layout is gone.
    [[nodiscard]] LayoutDetail* detail() const { return detail_; }

private:
    void refresh();

    ShownLayout::ID id_;
    LayoutLibraryModel& layouts_;
    LayoutsNavigation& navigation_;
    std::optional<DepictedDisplay> device_;
    LayoutEditing editing_;
    LayoutFileDialogs* dialogs_;
    LayoutDetail* detail_ = nullptr;
    bool isMissing_ = false;
    QueuedRefresh refresh_;
};

}  // namespace velk
