/*
 * Opens stored layouts in a single editor page of the utility window and keeps that page in step
 * with the library. edit() rereads the library, points the shared EditedLayout handle at a name
 * and shows the page, while follow() moves or clears the handle when the library reports a rename
 * or deletion. The page is built once, on first use, and its view and heading both read the same
 * handle.
 */
#include "Windows/CustomLayoutWindow.hpp"

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Windows/CustomLayoutWindowView.hpp"
#include "Windows/EditedLayoutHeading.hpp"
#include "Windows/PageContent.hpp"

#include <QCoreApplication>
#include <QLayout>

#include <utility>

namespace velk {

CustomLayoutWindow::CustomLayoutWindow(LayoutLibraryModel& model, VelkKeysWindow& window, MakeFileDialogs fileDialogs,
                                       GlyphKeyTranslation typing)
    : model_(model),
      edited_(std::make_shared<EditedLayout>()),
      window_(window),
      makeFileDialogs_(std::move(fileDialogs)),
      typing_(std::move(typing)) {
    changes_ = NotificationCenter::defaultCenter().addObserver(
        std::string(CustomLayoutLibrary::didChangeNotification),
        [this](const Notification& notification) { follow(notification); });
}

const WindowPage& CustomLayoutWindow::page() {
    if (!page_) {
        page_ = makePage();
    }
    return *page_;
}

// Asking builds the page if there is none yet, because the window is asked about a particular
// page.
bool CustomLayoutWindow::isShowing() { return window_.isShowing(page()); }

void CustomLayoutWindow::edit(std::string name) {
    model_.refresh();
    // Tested before show(), after which the page would count as showing and no fresh opening would
    // start.
    if (!isShowing()) {
        edited_->startNewOpening();
    }
    edited_->edit(name);
    window_.show(page(), VelkKeysWindow::Tab::layouts);
}

void CustomLayoutWindow::follow(const Notification& notification) {
    const std::optional<std::string>& name = edited_->name();
    if (!name) {
        return;
    }
    if (const auto rename = CustomLayoutLibrary::Rename::in(notification); rename && rename->from == *name) {
        edited_->setName(rename->to);
        return;
    }
    if (const auto deletion = CustomLayoutLibrary::Deletion::in(notification); deletion && deletion->name == *name) {
        // The name is cleared whether or not the page shows; only a visible editor sends the
        // window back to the Layouts tab.
        edited_->setName(std::nullopt);
        if (isShowing()) {
            window_.open(VelkKeysWindow::Tab::layouts);
        }
    }
}

WindowPage CustomLayoutWindow::makePage() {
    // The dialogs are made before the view, which keeps just a raw pointer to them.
    fileDialogs_ = makeFileDialogs_(window_.panel());
    auto view = std::make_unique<CustomLayoutWindowView>(model_, *edited_, fileDialogs_.get(), typing_, [this] {
        if (isShowing()) {
            window_.open(VelkKeysWindow::Tab::layouts);
        }
    });
    WindowPage::Heading heading = [this] { return std::make_unique<EditedLayoutHeading>(model_, *edited_); };
    auto leave = [this] {
        edited_->opening()->setShowingDetails(false);
        if (PageContent* content = window_.panel().contentView()) {
            // Activating the layout applies the collapsed details at once instead of on a later
            // pass of the event loop.
            content->layout()->activate();
        }
    };
    return WindowPage::of(QCoreApplication::translate("CustomLayoutWindow", "Edit Layout").toStdString(),
                          std::move(view), std::nullopt, std::move(heading), std::move(leave));
}

}  // namespace velk
