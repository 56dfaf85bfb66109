// "Share…": exports one custom layout as an exchange file and hands it to the application's file dialogs
// to share, offering to save it instead when sharing fails; every failure shows "Can't Export Layout".
#pragma once

#include "Core/CustomLayouts/CustomLayout.hpp"
#include "EditorViews/SymbolLabelButton.hpp"

#include <QPointer>

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QMessageBox;

namespace velk {

class LayoutFileDialogs;

class LayoutShareButton : public SymbolLabelButton {
    Q_OBJECT

public:
    // Why the last export did not happen, and the offer to save the written file instead.
    struct Failure {
        std::string message;
        std::function<void()> save;
    };

    // Without dialogs the file is offered to a save dialog of the desktop's own, since the desktop has no
    // way of sharing a file. The dialogs outlive the button.
    LayoutShareButton(CustomLayout layout, LayoutFileDialogs* dialogs, QWidget* parent = nullptr);

    [[nodiscard]] const CustomLayout& layout() const { return layout_; }
    void setLayout(CustomLayout layout) { layout_ = std::move(layout); }
    [[nodiscard]] const std::optional<Failure>& failure() const { return failure_; }

private:
    void share();
    // Asks the dialogs to save the written file; a failure offers the same again.
    [[nodiscard]] std::function<void()> saving(const std::filesystem::path& file);
    [[nodiscard]] std::function<void(const std::exception&)> failing(const std::filesystem::path& file);
    void fail(std::string message, std::function<void()> save);
    void saveWithoutDialogs(const std::filesystem::path& file);

    CustomLayout layout_;
    LayoutFileDialogs* dialogs_;
    std::optional<Failure> failure_;
    // Tells the alert of the current failure from one it replaced.
    int failures_ = 0;
    QPointer<QMessageBox> alert_;
};

}  // namespace velk
