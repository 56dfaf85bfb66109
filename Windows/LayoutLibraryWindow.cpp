/*
 * Builds the Layouts page on first use and carries the browser's create and edit actions to the
 * library and the editor. The page's view reports its size to the navigation this object owns, and
 * create() opens the new layout through that same navigation.
 */
#include "Windows/LayoutLibraryWindow.hpp"

#include "EditorViews/LayoutChangeAlert.hpp"
#include "EditorViews/LayoutChooser.hpp"
#include "EditorViews/LayoutFileImport.hpp"
#include "Windows/PageContent.hpp"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <string>
#include <utility>

namespace velk {

namespace {

// The browser on the page at the page's size, which it feeds into the navigation so that the browser splits
// into list and detail when there is room.
class LayoutLibraryView final : public QWidget {
public:
    LayoutLibraryView(LayoutLibraryModel& model, LayoutsNavigation& navigation, LayoutEditing editing,
                      LayoutFileDialogs* dialogs)
        : navigation_(navigation) {
        setObjectName("layoutLibrary");
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new LayoutChooser(model, navigation, std::nullopt, std::move(editing), {}, dialogs));
        setMinimumSize(LayoutLibraryWindow::minimumSize);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layoutFileImport(*this, model);
    }

    [[nodiscard]] QSize sizeHint() const override { return LayoutLibraryWindow::minimumSize; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // Sent on every resize, since the choice between one column and a split view depends on
        // the current size.
        navigation_.setSize({static_cast<double>(width()), static_cast<double>(height())});
    }

private:
    LayoutsNavigation& navigation_;
};

}  // namespace

LayoutLibraryWindow::LayoutLibraryWindow(LayoutLibraryModel& model, CustomLayoutWindow& editor, VelkKeysWindow& window,
                                         CustomLayoutWindow::MakeFileDialogs fileDialogs)
    : model_(model), editor_(editor), window_(window), makeFileDialogs_(std::move(fileDialogs)) {}

const WindowPage& LayoutLibraryWindow::page() {
    if (!page_) {
        page_ = makePage();
    }
    return *page_;
}

void LayoutLibraryWindow::open() {
    // Read before the page shows, so the browser comes up with the library as it is now.
    model_.refresh();
    window_.show(page(), VelkKeysWindow::Tab::layouts);
}

void LayoutLibraryWindow::create(UserSettings::KeyboardLayout base) {
    // Set only when the library has made the copy; a failure caught by the alert leaves it empty,
    // and that is how the code below knows to stop.
    std::optional<std::string> name;
    // page() makes the page if it has not been shown yet, because the alert needs a widget to
    // appear over.
    LayoutChangeAlert::attempt(page().content->page(), "A new layout could not be made",
                               [&] { name = model_.create(base, nullptr).layout().displayName; });
    if (!name) {
        return;
    }
    navigation_.open(*name, model_);
    editor_.edit(*name);
}

void LayoutLibraryWindow::edit(const CustomLayoutLibrary::Entry& entry) {
    if (entry.name) {
        editor_.edit(*entry.name);
    }
}

WindowPage LayoutLibraryWindow::makePage() {
    // Made before the view, which receives only a plain pointer; this object keeps the dialogs
    // alive for as long as the page is in use.
    fileDialogs_ = makeFileDialogs_(window_.panel());
    // Both actions capture this object, so it must stay at its address while the page exists.
    LayoutEditing editing{[this](UserSettings::KeyboardLayout base) { create(base); },
                          [this](const CustomLayoutLibrary::Entry& entry) { edit(entry); }};
    return WindowPage::of(
        QCoreApplication::translate("LayoutLibraryWindow", "Layouts").toStdString(),
        std::make_unique<LayoutLibraryView>(model_, navigation_, std::move(editing), fileDialogs_.get()), minimumSize);
}

}  // namespace velk
