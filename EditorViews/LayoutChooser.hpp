// The layout library browser: the list of built-in and custom layouts beside the detail of one, or either
// alone on a narrow page. It keeps no selection of its own: the detail shows what the navigation has
// opened, and the chooser keeps that pointing at the right file through imports and renames.
#pragma once

#include "Editor/DepictedDisplay.hpp"
#include "Editor/LayoutChooserFollowing.hpp"
#include "Editor/LayoutChooserPanes.hpp"
#include "Editor/LayoutEditing.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "Editor/LayoutsNavigation.hpp"
#include "EditorViews/QueuedRefresh.hpp"

#include <QWidget>

#include <functional>
#include <optional>

namespace velk {

class LayoutDetail;
class LayoutFileDialogs;
class LayoutNameList;

class LayoutChooser : public QWidget {
    Q_OBJECT

public:
    // The model, the navigation and the dialogs (none for the desktop's own) outlive the chooser, which
    // redraws whenever the model or the navigation changes; the host feeds the page's size into the
    // navigation. Without a device the detail draws the Mac keyboard; without editing the browser is
    // read-only. `heading` is called once, for a view that stands above the list.
    LayoutChooser(LayoutLibraryModel& layouts, LayoutsNavigation& navigation, std::optional<DepictedDisplay> device,
                  std::optional<LayoutEditing> editing, const std::function<QWidget*()>& heading,
                  LayoutFileDialogs* dialogs = nullptr, QWidget* parent = nullptr);

    [[nodiscard]] const LayoutChooserPanes& panes() const { return panes_; }
    [[nodiscard]] LayoutNameList& list() const { return *list_; }
    // None while the list stands alone.
    [[nodiscard]] LayoutDetail* detail() const { return detail_; }

private:
    void refresh();

    LayoutLibraryModel& layouts_;
    LayoutsNavigation& navigation_;
    std::optional<DepictedDisplay> device_;
    std::optional<LayoutEditing> editing_;
    LayoutFileDialogs* dialogs_;
    LayoutChooserFollowing following_;
    LayoutChooserPanes panes_;
    QWidget* listColumn_;
    LayoutNameList* list_;
    QWidget* divider_;
    LayoutDetail* detail_ = nullptr;
    QueuedRefresh refresh_;
};

}  // namespace velk
