/*
 * Carries out what the page logic decides. A tab click goes to pages_, which runs that tab's
 * action; when a page is to be shown, pages_ calls back through the private overrides, which act
 * on the panel and the two bars. Hiding travels the other way, from the panel's notification to
 * pages_.
 */
#include "Windows/VelkKeysWindow.hpp"

#include "Windows/BackBar.hpp"
#include "Windows/WindowTabBar.hpp"

#include <string>
#include <utility>

namespace velk {

// pages_ registers its tab keys while it is being constructed, which calls setCommandKey here and
// so needs panel_ already made; the declaration order of the members ensures that.
VelkKeysWindow::VelkKeysWindow(const PanelPresenter& presenter)
    : panel_(std::make_unique<UtilityPanel>(presenter)),
      tabBar_(new WindowTabBar([this](Tab tab) { pages_.open(tab); })),
      pages_(*this) {
    // The application typed into stays the active one while the user reads a control's help.
    panel_->setAttribute(Qt::WA_AlwaysShowToolTips);
    panel_->setToolbar(tabBar_);
    onHide_ = NotificationCenter::defaultCenter().addObserver(
        std::string(UtilityPanel::didHideNotification), [this](const Notification& notification) {
            // The notice has the same name whichever panel posts it, so one from another panel
            // must not end this window's page.
            if (UtilityPanel::panelOf(notification) == panel_.get()) {
                pages_.panelHidden();
            }
        });
}

VelkKeysWindow::~VelkKeysWindow() = default;

bool VelkKeysWindow::isShowing(const WindowPage& page) const {
    // The last page stays in pages_ after the panel hides, so the page alone does not prove that
    // it is on screen.
    return panel_->isVisible() && pages_.page() && pages_.page()->isSamePage(page);
}

std::optional<VelkKeysWindow::Tab> VelkKeysWindow::selectedTab() const { return tabBar_->selected(); }

void VelkKeysWindow::commitEditing() { panel_->commitEditing(); }

void VelkKeysWindow::place(const WindowPage& page, const std::function<void()>& restyling) {
    panel_->place(page, restyling);
}

void VelkKeysWindow::open() { panel_->open(); }

void VelkKeysWindow::selectTab(std::optional<Tab> tab) { tabBar_->select(tab); }

void VelkKeysWindow::showBackBar(Tab parent, const WindowPage& page, std::function<void()> goBack) {
    // The back bar takes exactly the tab bar's place.
    const int height = tabBar_->sizeHint().height();
    panel_->setToolbarVisible(false);
    backBar_ = new BackBar(WindowPages::rawValue(parent), page.heading(), std::move(goBack));
    backBar_->setFixedHeight(height);
    panel_->addTitlebarAccessory(backBar_);
}

void VelkKeysWindow::showTabBar() {
    // Null before the first back bar, and again once a removed one has been deleted.
    if (backBar_) {
        panel_->removeTitlebarAccessory(backBar_);
    }
    panel_->setToolbarVisible(true);
}

void VelkKeysWindow::setCommandKey(const std::string& key, std::function<void()> action) {
    panel_->setCommandKey(key, std::move(action));
}

void VelkKeysWindow::removeCommandKey(const std::string& key) { panel_->removeCommandKey(key); }

}  // namespace velk
