// One layout of the library in full, in the browser's detail pane or on a screen of its own: its name, its
// description and author or why it cannot be read, the control that makes it the layout for typing, the
// layout toolbar, a picture of its keyboard and its ligatures. Short wide panes put the keyboard beside
// the text.
#pragma once

#include "Editor/DepictedDisplay.hpp"
#include "Editor/LayoutDetailArrangement.hpp"
#include "Editor/LayoutEditing.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "Editor/LayoutsNavigation.hpp"
#include "Editor/ShownFace.hpp"
#include "Editor/ShownLayout.hpp"
#include "EditorViews/QueuedRefresh.hpp"

#include <QWidget>

#include <optional>
#include <string>

class QAbstractButton;
class QLabel;
class QScrollArea;

namespace velk {

class LayoutFileDialogs;
class LayoutKeyboard;
class LayoutToolbar;
class LigatureBox;

class LayoutDetail : public QWidget {
    Q_OBJECT

public:
    // The model, the navigation and the dialogs (none for the desktop's own) outlive the pane; it redraws
    // when the model or the navigation changes. Without editing there is no toolbar. `isNamed` titles the
    // pane with the layout's name.
    LayoutDetail(ShownLayout shown, LayoutLibraryModel& layouts, LayoutsNavigation& navigation,
                 std::optional<DepictedDisplay> device, std::optional<LayoutEditing> editing, bool isNamed,
                 LayoutFileDialogs* dialogs = nullptr, QWidget* parent = nullptr);

    // Another layout starts the pane afresh, on the tap face; the same one is drawn again as it now is.
    void showing(ShownLayout shown);
    [[nodiscard]] const ShownLayout& shown() const { return shown_; }
    // The face the keyboard picture shows.
    [[nodiscard]] ShownFace face() const { return face_; }
    [[nodiscard]] const LayoutDetailArrangement& arrangement() const { return arrangement_; }
    // None for a layout that cannot be read.
    [[nodiscard]] LayoutKeyboard* keyboard() const { return keyboard_; }
    // None without editing.
    [[nodiscard]] LayoutToolbar* toolbar() const { return toolbar_; }
    // None for a layout without ligatures.
    [[nodiscard]] LigatureBox* ligatures() const { return ligatures_; }
    [[nodiscard]] QScrollArea& scrollArea() const { return *scroll_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class PictureFrame;

    void rebuild();
    void refresh();
    void updateWords();
    void updateUseControl();
    void updateToolbar();
    void updateKeyboard(bool contentChanged);
    void updateLigatures();
    // Places the parts in one column or the keyboard beside the text, at the pane's present size.
    void arrange();

    ShownLayout shown_;
    LayoutLibraryModel& layouts_;
    LayoutsNavigation& navigation_;
    std::optional<DepictedDisplay> device_;
    std::optional<LayoutEditing> editing_;
    bool isNamed_;
    LayoutFileDialogs* dialogs_;
    ShownFace face_ = ShownFace::tap;
    LayoutDetailArrangement arrangement_;

    QScrollArea* scroll_;
    QWidget* content_ = nullptr;
    QWidget* column_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* description_ = nullptr;
    QWidget* unreadable_ = nullptr;
    QLabel* summary_ = nullptr;
    QWidget* controls_ = nullptr;
    QWidget* inUse_ = nullptr;
    QLabel* inUseMark_ = nullptr;
    QAbstractButton* use_ = nullptr;
    LayoutToolbar* toolbar_ = nullptr;
    PictureFrame* picture_ = nullptr;
    LayoutKeyboard* keyboard_ = nullptr;
    LigatureBox* ligatures_ = nullptr;
    // What the toolbar, the picture and the ligatures were made from: the file's bytes, once made.
    std::optional<std::optional<std::string>> drawnRecord_;
    // The device the picture shows, turned or not.
    std::optional<DepictedDisplay> pictureDisplay_;
    QueuedRefresh refresh_;
};

}  // namespace velk
