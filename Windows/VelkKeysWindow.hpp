// The application's one utility window: the utility panel with the Settings, Layouts and About tabs and their
// key equivalents, and a back bar in the tab bar's place while a page with a heading is shown. The page
// windows hold no panels of their own: they ask this window to show their pages.
#pragma once

#include "Platform/Desktop/PanelPresenter.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Windows/BackBar.hpp"
#include "Windows/UtilityPanel.hpp"
#include "Windows/WindowPage.hpp"
#include "Windows/WindowPages.hpp"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace velk {

class WindowTabBar;

// Main thread only; lives for the whole process.
class VelkKeysWindow final : private WindowPages::Panel {
public:
    using Tab = WindowPages::Tab;

    // The presenter must outlive the window.
    explicit VelkKeysWindow(const PanelPresenter& presenter);
    VelkKeysWindow(const VelkKeysWindow&) = delete;
    VelkKeysWindow& operator=(const VelkKeysWindow&) = delete;
    ~VelkKeysWindow() override;

    // Page windows attach their dialogs to it and ask whether it is on screen.
    [[nodiscard]] UtilityPanel& panel() const { return *panel_; }

    // The action that opens each tab's page, set once before the event loop runs.
    void setTabs(std::map<Tab, std::function<void()>> tabs) { pages_.tabs = std::move(tabs); }
    // Shows the page with the tab selected, or none, and opens the panel.
    void show(const WindowPage& page, std::optional<Tab> under) { pages_.show(page, under); }
    // Runs the tab's action; a tab without one stops the program.
    void open(Tab tab) { pages_.open(tab); }
    // The panel is on screen with this page in it.
    [[nodiscard]] bool isShowing(const WindowPage& page) const;

    [[nodiscard]] std::optional<Tab> selectedTab() const;

private:
    void commitEditing() override;
    void place(const WindowPage& page, const std::function<void()>& restyling) override;
    void open() override;
    void selectTab(std::optional<Tab> tab) override;
    void showBackBar(Tab parent, const WindowPage& page, std::function<void()> goBack) override;
    void showTabBar() override;
    void setCommandKey(const std::string& key, std::function<void()> action) override;
    void removeCommandKey(const std::string& key) override;

    std::unique_ptr<UtilityPanel> panel_;
    WindowTabBar* tabBar_;
    QPointer<BackBar> backBar_;
    WindowPages pages_;
    ObserverToken onHide_;
};

}  // namespace velk
