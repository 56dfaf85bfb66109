/*
 * Builds the About page once, at construction, and shows that same page at every open().
 */
#include "Windows/AboutWindow.hpp"

#include "Windows/AboutView.hpp"

#include <QCoreApplication>

#include <memory>
#include <utility>

namespace velk {

AboutWindow::AboutWindow(const AboutInfo& info, QIcon icon, UpdateChecker& updates, VelkKeysWindow& window)
    : window_(window),
      page_(WindowPage::of(
          QCoreApplication::translate("AboutWindow", "About %1").arg(QString::fromStdString(info.name)).toStdString(),
          std::make_unique<AboutView>(info, std::move(icon), updates))) {}

void AboutWindow::open() { window_.show(page_, VelkKeysWindow::Tab::about); }

}  // namespace velk
