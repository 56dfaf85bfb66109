// The About page of the utility window, shown under the About tab.
#pragma once

#include "Windows/AboutInfo.hpp"
#include "Windows/UpdateChecker.hpp"
#include "Windows/VelkKeysWindow.hpp"
#include "Windows/WindowPage.hpp"

#include <QIcon>

namespace velk {

// Main thread only; lives for the whole process.
class AboutWindow {
public:
    // The update checker and the window outlive it.
    AboutWindow(const AboutInfo& info, QIcon icon, UpdateChecker& updates, VelkKeysWindow& window);
    AboutWindow(const AboutWindow&) = delete;
    AboutWindow& operator=(const AboutWindow&) = delete;

    // Titled "About " and the program's name.
    [[nodiscard]] const WindowPage& page() const { return page_; }

    // The About tab's action.
    void open();

private:
    VelkKeysWindow& window_;
    WindowPage page_;
};

}  // namespace velk
