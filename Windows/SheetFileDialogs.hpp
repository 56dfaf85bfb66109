// The layout editor's file dialogs as the application shows them: window-modal dialogs on the utility panel
// that shows the page, and sharing through the application's layout share.
#pragma once

#include "Editor/LayoutFileDialogs.hpp"
#include "Windows/LayoutShare.hpp"
#include "Windows/UtilityPanel.hpp"

#include <QPointer>

namespace velk {

// Main thread only. A panel gone before a dialog is asked for shows none. The end of every dialog, however it
// ends, is announced as the end of a sheet on its panel.
class SheetFileDialogs final : public LayoutFileDialogs {
public:
    // The share must outlive the dialogs.
    SheetFileDialogs(UtilityPanel& parent, LayoutShare& layoutShare);

    // One exchange or JSON file, never a folder.
    void chooseFileToImport(std::function<void(const std::filesystem::path&)> handler) override;
    void share(const std::filesystem::path& file, std::function<void(const std::exception&)> failed) override;
    // Proposes the file's name without its extension; the copy always ends in ".velklayout" and is written
    // atomically. Cancelling calls nothing.
    void save(const std::filesystem::path& file, std::function<void(const std::exception&)> failed) override;

private:
    QPointer<UtilityPanel> parent_;
    LayoutShare& layoutShare_;
};

}  // namespace velk
