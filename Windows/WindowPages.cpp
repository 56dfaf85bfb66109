/*
 * Decides which page is shown and which bar stands over it, and drives the window through the
 * Panel interface. show calls turn only for a different page; turn leaves the old page, has the
 * new one placed and picks the bar in the restyling callback. page_ and backTab_ carry the outcome
 * to the next change.
 */
#include "Windows/WindowPages.hpp"

#include "Platform/Foundation/Error.hpp"

#include <cstddef>
#include <utility>

namespace velk {

std::string_view WindowPages::rawValue(Tab tab) {
    switch (tab) {
        case Tab::settings:
            return "Settings";
        case Tab::layouts:
            return "Layouts";
        case Tab::about:
            return "About";
    }
    fatal("A tab that is none of the window's");
}

std::optional<WindowPages::Tab> WindowPages::tab(std::string_view rawValue) {
    for (const Tab tab : allTabs) {
        if (WindowPages::rawValue(tab) == rawValue) {
            return tab;
        }
    }
    return std::nullopt;
}

WindowPages::WindowPages(Panel& panel) : panel_(panel) {
    for (std::size_t i = 0; i < allTabs.size(); ++i) {
        // Keys count from 1, so the first tab gets "1"; the tab is captured by value because i
        // changes.
        panel_.setCommandKey(std::to_string(i + 1), [this, tab = allTabs[i]] { open(tab); });
    }
}

void WindowPages::show(const WindowPage& page, std::optional<Tab> under) {
    if (!page_ || !page_->isSamePage(page)) {
        turn(page, under);
    }
    panel_.selectTab(under);
    panel_.open();
}

void WindowPages::open(Tab tab) {
    const auto action = tabs.find(tab);
    if (action == tabs.end() || !action->second) {
        fatal("The utility window has no action for the tab " + std::string(rawValue(tab)));
    }
    action->second();
}

void WindowPages::panelHidden() {
    // page_ stays set, so showing the same page again does not place it anew, and turning to
    // another page later runs onLeave a second time.
    if (page_) {
        page_->onLeave();
    }
}

void WindowPages::turn(const WindowPage& page, std::optional<Tab> under) {
    // Editing is committed first, while the old page is still in place and has not yet run
    // onLeave.
    panel_.commitEditing();
    if (page_) {
        page_->onLeave();
    }
    panel_.place(page, [&] {
        if (!page.heading) {
            showTabBar();
        } else if (!under) {
            fatal("A page with a heading shown without a tab: " + page.title);
        } else {
            showBackBar(*under, page);
        }
    });
    page_ = page;
}

void WindowPages::showBackBar(Tab tab, const WindowPage& page) {
    // A page with a heading cannot follow another directly; showTabBar has to clear backTab_ in
    // between.
    if (backTab_) {
        fatal("The utility window's back bar was shown twice");
    }
    backTab_ = tab;
    // The tab is read when the action runs and passed by value, so resetting backTab_ during the
    // turn does not affect it.
    auto goBack = [this] { open(*backTab_); };
    panel_.setCommandKey(std::string(backKey), goBack);
    panel_.showBackBar(tab, page, goBack);
}

void WindowPages::showTabBar() {
    backTab_.reset();
    panel_.removeCommandKey(std::string(backKey));
    panel_.showTabBar();
}

}  // namespace velk
