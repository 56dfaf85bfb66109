// The Settings page of the utility window, opened by the Settings tab and by the input menu's "Settings…".
#pragma once

#include "Core/Settings/SettingsModel.hpp"
#include "Windows/WindowPage.hpp"

namespace velk {

class OnScreenKeyboardViewer;
class VelkKeysWindow;

// Main thread only; lives for the whole process.
class SettingsWindow {
public:
    // The viewer and the window outlive it.
    SettingsWindow(OnScreenKeyboardViewer& viewer, VelkKeysWindow& window);
    SettingsWindow(const SettingsWindow&) = delete;
    SettingsWindow& operator=(const SettingsWindow&) = delete;

    [[nodiscard]] const WindowPage& page() const { return page_; }

    // Shows the page under the Settings tab.
    void open();

private:
    VelkKeysWindow& window_;
    // What the page's form reads and writes; it outlives the form, which the window may hold on to.
    SettingsModel settings_;
    WindowPage page_;
};

}  // namespace velk
