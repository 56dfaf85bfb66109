// Shown in place of a custom layout whose file does not load: one sentence saying which layout cannot be
// read, why, and what the keyboard types instead, then Reset (when the template it was copied from is
// known) and Delete, each asked about first.
#pragma once

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Settings/UserSettings.hpp"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <optional>
#include <string>

class QLabel;
class QMessageBox;
class QPushButton;

namespace velk {

class LayoutLibraryModel;

class UnreadableCustomLayout : public QWidget {
    Q_OBJECT

public:
    // The entry must be unreadable. The model outlives the view.
    UnreadableCustomLayout(CustomLayoutLibrary::Entry entry, LayoutLibraryModel& layouts, QWidget* parent = nullptr);

    // Built in code from the file's own texts, so never translated.
    [[nodiscard]] const std::string& summary() const { return summary_; }
    // The sentence for an unreadable entry of the model, for views that show it alone.
    [[nodiscard]] static std::string summary(const CustomLayoutLibrary::Entry& entry,
                                             const LayoutLibraryModel& layouts);
    // Why a file failed to load, worded to follow "can't be read, as ".
    [[nodiscard]] static std::string reason(const std::exception_ptr& error);

    [[nodiscard]] bool isAskingToReset() const { return !resetQuestion_.isNull(); }
    [[nodiscard]] bool isAskingToDelete() const { return !deleteQuestion_.isNull(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void colorButtons();
    void askToReset(UserSettings::KeyboardLayout to);
    void askToDelete();

    CustomLayoutLibrary::Entry entry_;
    LayoutLibraryModel& layouts_;
    std::string name_;
    std::string summary_;
    QPushButton* reset_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPointer<QMessageBox> resetQuestion_;
    QPointer<QMessageBox> deleteQuestion_;
};

}  // namespace velk
