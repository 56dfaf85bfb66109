// The bar in the tab bar's place while a page with a heading is shown: a button back to the page's tab
// beside the heading.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string_view>

namespace velk {

class BackBar : public QWidget {
public:
    // `parent` is the raw value of the tab the button goes back to.
    BackBar(std::string_view parent, std::unique_ptr<QWidget> heading, std::function<void()> goBack,
            QWidget* parentWidget = nullptr);
};

}  // namespace velk
