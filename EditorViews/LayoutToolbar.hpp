// The row of icon buttons that act on the layout on show in the layout detail: edit, duplicate, share,
// reset, delete, read its web page, and put it in the input menu or take it out. Which buttons there are
// depends on whether the layout is built in, a readable custom layout or one that cannot be read; a button
// that does not apply is left out, never disabled. A change the library refuses shows "Can't Change Layout".
#pragma once

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Settings/LayoutChoice.hpp"
#include "Editor/ShownLayout.hpp"
#include "Platform/Foundation/Observable.hpp"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QHBoxLayout;
class QMessageBox;

namespace velk {

class LayoutFileDialogs;
class LayoutLibraryModel;
class LayoutsNavigation;
class SymbolLabelButton;

class LayoutToolbar : public QWidget {
    Q_OBJECT

public:
    using OnEdit = std::function<void(const CustomLayoutLibrary::Entry&)>;

    // The model, the navigation and the dialogs (none for the desktop's own) outlive the bar.
    LayoutToolbar(ShownLayout shown, LayoutLibraryModel& layouts, LayoutsNavigation& navigation, OnEdit onEdit,
                  LayoutFileDialogs* dialogs, QWidget* parent = nullptr);

    [[nodiscard]] const ShownLayout& shown() const { return shown_; }
    // The buttons shown, left to right.
    [[nodiscard]] std::vector<QWidget*> buttons() const;
    // The sentence on show in the alert.
    [[nodiscard]] const std::optional<std::string>& refusal() const { return refusal_; }
    [[nodiscard]] bool isConfirmingDelete() const { return !deleteQuestion_.isNull(); }
    [[nodiscard]] bool isConfirmingReset() const { return !resetQuestion_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] SymbolLabelButton* addButton(const QString& title, const char* systemImage, const QString& label,
                                               const char* identifier);
    void addDuplicateButton(std::function<CustomLayout()> store);
    void addDeleteButton();
    void addResetButton(UserSettings::KeyboardLayout to);
    void addInputMenuButton(LayoutChoice choice);
    // Runs the change; a refusal opens the alert. Whether it was made.
    bool change(const std::string& failed, const std::function<void()>& attempt);
    void refreshInputMenu();

    ShownLayout shown_;
    LayoutLibraryModel& layouts_;
    LayoutsNavigation& navigation_;
    OnEdit onEdit_;
    QHBoxLayout* row_;
    std::optional<LayoutChoice> menuChoice_;
    SymbolLabelButton* inputMenu_ = nullptr;
    std::optional<std::string> refusal_;
    QPointer<QMessageBox> alert_;
    QPointer<QMessageBox> deleteQuestion_;
    QPointer<QMessageBox> resetQuestion_;
    Subscription changes_;
};

}  // namespace velk
