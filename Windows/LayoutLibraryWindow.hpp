// The layout library browser as the Layouts page of the utility window. It owns the browser's navigation and
// opens the layouts the browser creates or chooses to edit in the custom layout window, under the same tab.
#pragma once

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "Editor/LayoutsNavigation.hpp"
#include "Windows/CustomLayoutWindow.hpp"
#include "Windows/VelkKeysWindow.hpp"
#include "Windows/WindowPage.hpp"

#include <QSize>

#include <memory>
#include <optional>

namespace velk {

// Main thread only; lives for the whole process.
class LayoutLibraryWindow {
public:
    // The smallest content the panel takes on the page, which is also the page's first size.
    static constexpr QSize minimumSize{900, 506};

    // The model, the editor and the window outlive it.
    LayoutLibraryWindow(LayoutLibraryModel& model, CustomLayoutWindow& editor, VelkKeysWindow& window,
                        CustomLayoutWindow::MakeFileDialogs fileDialogs);
    LayoutLibraryWindow(const LayoutLibraryWindow&) = delete;
    LayoutLibraryWindow& operator=(const LayoutLibraryWindow&) = delete;

    [[nodiscard]] LayoutsNavigation& navigation() { return navigation_; }
    // The Layouts page, made on first use and kept, so that the browser keeps its state across tabs.
    [[nodiscard]] const WindowPage& page();

    // The Layouts tab's action: the library is read again, then the page shows.
    void open();
    // Stores a new custom layout copied from the built-in one, opens it in the browser, then in the editor.
    // A copy the library refuses is explained over the page, and nothing opens.
    void create(UserSettings::KeyboardLayout base);
    // Opens the custom layout in the editor; an entry without a name opens nothing.
    void edit(const CustomLayoutLibrary::Entry& entry);

private:
    [[nodiscard]] WindowPage makePage();

    LayoutLibraryModel& model_;
    LayoutsNavigation navigation_;
    CustomLayoutWindow& editor_;
    VelkKeysWindow& window_;
    CustomLayoutWindow::MakeFileDialogs makeFileDialogs_;
    std::unique_ptr<LayoutFileDialogs> fileDialogs_;
    std::optional<WindowPage> page_;
};

}  // namespace velk
