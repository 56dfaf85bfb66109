#include "Windows/PlaceholderPage.hpp"

#include <QCoreApplication>
#include <QWidget>

#include <memory>
#include <utility>

namespace velk {

namespace {

// Room enough for the tab bar over it.
constexpr QSize placeholderSize{560, 320};

}  // namespace

WindowPage placeholderPage(std::string title) {
    auto view = std::make_unique<QWidget>();
    view->setFixedSize(placeholderSize);
    const std::string translated = QCoreApplication::translate("PlaceholderPage", title.c_str()).toStdString();
    return WindowPage::of(translated, std::move(view));
}

}  // namespace velk
