/*
 * Builds the Settings page around a settings model of its own and has the shared utility window
 * show it under the Settings tab.
 */
#include "Windows/SettingsWindow.hpp"

#include "Windows/OnScreenKeyboardViewer.hpp"
#include "Windows/SettingsView.hpp"
#include "Windows/VelkKeysWindow.hpp"

#include <QCoreApplication>

#include <memory>

namespace velk {

// The form keeps a reference to settings_, which is declared before page_ and so already exists
// here.
SettingsWindow::SettingsWindow(OnScreenKeyboardViewer& viewer, VelkKeysWindow& window)
    : window_(window),
      page_(WindowPage::of(QCoreApplication::translate("SettingsWindow", "Velk Keys Settings").toStdString(),
                           std::make_unique<SettingsView>(settings_, viewer, viewer.suggestions()))) {}

void SettingsWindow::open() { window_.show(page_, VelkKeysWindow::Tab::settings); }

}  // namespace velk
