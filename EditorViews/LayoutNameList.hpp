// The list pane of the layout browser: the built-in layouts in one rounded group, a "Custom" heading with
// the buttons that add layouts, then the user's layouts in a second group. A click on a row opens that
// layout; the row on show beside the list is highlighted and kept scrolled into view.
#pragma once

#include "Core/Settings/UserSettings.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "Editor/LayoutNameRows.hpp"
#include "Editor/ShownLayout.hpp"
#include "EditorViews/QueuedRefresh.hpp"

#include <QWidget>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class QLabel;
class QScrollArea;
class QVariantAnimation;
class QVBoxLayout;

namespace velk {

class LayoutFileDialogs;
class LayoutNameButton;

class LayoutNameList : public QWidget {
    Q_OBJECT

public:
    // Without `onCreate` the list is read-only: no caption and no add buttons. The model and the dialogs
    // (none for the desktop's own) outlive the list, which redraws whenever the model changes.
    LayoutNameList(LayoutLibraryModel& layouts, std::optional<ShownLayout::ID> shown,
                   std::function<void(UserSettings::KeyboardLayout)> onCreate,
                   std::function<void(const ShownLayout::ID&)> onOpen, LayoutFileDialogs* dialogs = nullptr,
                   QWidget* parent = nullptr);

    // The layout on show in the detail pane; none when the list stands alone.
    void setShown(std::optional<ShownLayout::ID> shown);
    [[nodiscard]] const std::optional<ShownLayout::ID>& shown() const { return shown_; }

    // What the list shows now.
    [[nodiscard]] const LayoutNameRows& rows() const { return rows_; }
    // The row of a layout; none when the list does not hold it.
    [[nodiscard]] LayoutNameButton* button(const ShownLayout::ID& id) const;
    [[nodiscard]] QScrollArea& scrollArea() const { return *scroll_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Group;

    void refresh();
    void fill(Group& group, const std::vector<LayoutNameRows::Row>& rows);
    // Scrolls the least that brings the row on show into view.
    void scrollToShown(bool animated);
    // The caption and the heading are in the secondary colour of the palette of the moment.
    void tintSecondaryTexts();

    LayoutLibraryModel& layouts_;
    std::optional<ShownLayout::ID> shown_;
    std::function<void(UserSettings::KeyboardLayout)> onCreate_;
    std::function<void(const ShownLayout::ID&)> onOpen_;
    LayoutNameRows rows_;
    std::unordered_map<ShownLayout::ID, LayoutNameButton*> buttons_;
    QScrollArea* scroll_;
    QLabel* caption_ = nullptr;
    Group* builtIn_;
    QWidget* customHeading_;
    QLabel* customTitle_;
    Group* custom_;
    QVariantAnimation* scrolling_;
    bool hasBeenShown_ = false;
    QueuedRefresh refresh_;
};

}  // namespace velk
