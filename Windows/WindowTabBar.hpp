// The utility window's tab bar: the tabs as symbols over their names, centred, with the shown one marked. A
// click on a tab hands it out; the bar's buttons never take the keyboard, so Tab stays inside the page.
#pragma once

#include "Windows/WindowPages.hpp"

#include <QToolButton>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

namespace velk {

class WindowTabBar : public QWidget {
public:
    using Tab = WindowPages::Tab;

    explicit WindowTabBar(std::function<void(Tab)> select, QWidget* parent = nullptr);

    // Marks the tab, or none.
    void select(std::optional<Tab> tab);
    [[nodiscard]] std::optional<Tab> selected() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void drawIcons();

    std::map<Tab, QToolButton*> buttons_;
};

}  // namespace velk
