// The utility window with its Layouts page and editor page over a temporary custom-layout library, as
// start-up builds them, and pages standing in for Settings and About.
#pragma once

#include "Editor/LayoutBrowserFixture.hpp"
#include "Platform/Desktop/ScreenPresenter.hpp"
#include "Windows/CustomLayoutWindow.hpp"
#include "Windows/LayoutLibraryWindow.hpp"
#include "Windows/PlaceholderPage.hpp"
#include "Windows/VelkKeysWindow.hpp"
#include "support/OffscreenApplication.hpp"

#include <QCoreApplication>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velk::testing {

// File dialogs that only note what they were asked.
class NotedFileDialogs final : public LayoutFileDialogs {
public:
    explicit NotedFileDialogs(std::vector<std::string>& asked) : asked_(asked) {}

    void chooseFileToImport(std::function<void(const std::filesystem::path&)> /*handler*/) override {
        asked_.push_back("import");
    }
    void share(const std::filesystem::path& file, std::function<void(const std::exception&)> /*failed*/) override {
        asked_.push_back("share " + file.filename().string());
    }
    void save(const std::filesystem::path& file, std::function<void(const std::exception&)> /*failed*/) override {
        asked_.push_back("save " + file.filename().string());
    }

private:
    std::vector<std::string>& asked_;
};

struct LayoutWindows {
    QApplication& application = offscreenApplication();
    LayoutBrowserFixture browser;
    ScreenPresenter presenter;
    VelkKeysWindow window{presenter};
    std::vector<std::string> asked;
    CustomLayoutWindow::MakeFileDialogs makeDialogs = [this](UtilityPanel&) {
        return std::make_unique<NotedFileDialogs>(asked);
    };
    CustomLayoutWindow editor{
        browser.layouts, window, makeDialogs,
        GlyphKeyTranslation{[] { return false; }, [](const GlyphKeyTranslation::KeyDown&) { return std::nullopt; }}};
    LayoutLibraryWindow library{browser.layouts, editor, window, makeDialogs};
    WindowPage settings = placeholderPage("Settings");
    WindowPage about = placeholderPage("About");

    LayoutWindows() {
        window.setTabs(
            {{VelkKeysWindow::Tab::settings, [this] { window.show(settings, VelkKeysWindow::Tab::settings); }},
             {VelkKeysWindow::Tab::layouts, [this] { library.open(); }},
             {VelkKeysWindow::Tab::about, [this] { window.show(about, VelkKeysWindow::Tab::about); }}});
    }

    // Runs the queued refreshes of the views and the panel's fits.
    static void settle() {
        for (int turn = 0; turn < 4; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

}  // namespace velk::testing
