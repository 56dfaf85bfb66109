// What the utility window shows: one page at a time under one of its tabs, with the tab bar, or with a back
// bar to the page's tab while a page with a heading is shown; the tabs' key equivalents; and the leave
// action of the page it turns from or hides. The panel and its bars are behind an interface, so that this
// is tested without a display.
#pragma once

#include "Windows/WindowPage.hpp"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

// Main thread only.
class WindowPages {
public:
    enum class Tab { settings, layouts, about };
    // In the tab bar's order; Ctrl+1, Ctrl+2 and Ctrl+3 open them.
    static constexpr std::array<Tab, 3> allTabs = {Tab::settings, Tab::layouts, Tab::about};

    // The tab's toolbar item identifier, label and symbol description: "Settings", "Layouts", "About".
    [[nodiscard]] static std::string_view rawValue(Tab tab);
    // None for a text that names no tab.
    [[nodiscard]] static std::optional<Tab> tab(std::string_view rawValue);

    // What the utility panel and its bars do for the window.
    class Panel {
    public:
        virtual ~Panel() = default;
        // Ends and commits any editing in a text field.
        virtual void commitEditing() = 0;
        // Puts the page into the panel, running `restyling` once on the way.
        virtual void place(const WindowPage& page, const std::function<void()>& restyling) = 0;
        // Shows the panel and gives it the keyboard.
        virtual void open() = 0;
        // Marks the tab in the tab bar, or none.
        virtual void selectTab(std::optional<Tab> tab) = 0;
        // Hides the tab bar and shows, in its place and at its height, a back bar to the tab beside the
        // page's heading.
        virtual void showBackBar(Tab parent, const WindowPage& page, std::function<void()> goBack) = 0;
        // Takes the back bar away and shows the tab bar.
        virtual void showTabBar() = 0;
        virtual void setCommandKey(const std::string& key, std::function<void()> action) = 0;
        virtual void removeCommandKey(const std::string& key) = 0;
    };

    // Registers the tabs' key equivalents on the panel, which must outlive this.
    explicit WindowPages(Panel& panel);
    WindowPages(const WindowPages&) = delete;
    WindowPages& operator=(const WindowPages&) = delete;

    // The actions that open each tab's page; set once by the window's owner before the event loop runs.
    std::map<Tab, std::function<void()>> tabs;

    // Shows the page with the tab selected, or none; the page already shown is not turned to again, so its
    // leave action does not run and its view keeps its state. A page with a heading needs a tab.
    void show(const WindowPage& page, std::optional<Tab> under);
    // Runs the tab's action; a tab without one stops the program.
    void open(Tab tab);
    // The panel has hidden: the shown page's leave action runs, and the page stays the shown one.
    void panelHidden();

    [[nodiscard]] const std::optional<WindowPage>& page() const { return page_; }
    // The tab the back bar returns to; none while the tab bar shows.
    [[nodiscard]] const std::optional<Tab>& backTab() const { return backTab_; }

    // The key text of the back bar's key equivalent, Ctrl+[.
    static constexpr std::string_view backKey = "[";

private:
    void turn(const WindowPage& page, std::optional<Tab> under);
    void showBackBar(Tab tab, const WindowPage& page);
    void showTabBar();

    Panel& panel_;
    std::optional<Tab> backTab_;
    std::optional<WindowPage> page_;
};

}  // namespace velk
