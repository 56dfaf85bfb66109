/*
 * Builds one row of buttons in the constructor, chosen by whether the shown layout is a template
 * or a library entry, and leaves that set unchanged afterwards. Clicks that alter the library run
 * through change(), which turns a refusal into an alert and tells the handler whether to go on,
 * for example to move the navigation. The input menu button mirrors state held by the model, so it
 * is read again after a click, after an announcement from the model and after a palette change.
 */
#include "EditorViews/LayoutToolbar.hpp"

#include "Editor/CurlyQuoted.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "Editor/LayoutsNavigation.hpp"
#include "EditorViews/EditorColor.hpp"
#include "EditorViews/LayoutChangeAlert.hpp"
#include "EditorViews/LayoutQuestions.hpp"
#include "EditorViews/LayoutShareButton.hpp"
#include "EditorViews/LayoutWebPages.hpp"
#include "EditorViews/Mouseover.hpp"
#include "EditorViews/SymbolLabelButton.hpp"
#include "EditorViews/ToolbarLabelStyle.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace velk {

namespace {

using Entry = CustomLayoutLibrary::Entry;

constexpr int sidePadding = 3;

// QString::fromStdString needs a std::string, so the view is copied first.
[[nodiscard]] QString text(std::string_view utf8) { return QString::fromStdString(std::string(utf8)); }

}  // namespace

// The row is created with the bar as its parent, which installs it as the bar's layout. The
// references and the dialogs pointer are kept or passed on without ownership.
LayoutToolbar::LayoutToolbar(ShownLayout shown, LayoutLibraryModel& layouts, LayoutsNavigation& navigation,
                             OnEdit onEdit, LayoutFileDialogs* dialogs, QWidget* parent)
    : QWidget(parent),
      shown_(std::move(shown)),
      layouts_(layouts),
      navigation_(navigation),
      onEdit_(std::move(onEdit)),
      row_(new QHBoxLayout(this)) {
    setObjectName("layoutToolbar");
    row_->setContentsMargins(sidePadding, 0, sidePadding, 0);
    row_->setSpacing(0);

    if (const auto layout = shown_.templateLayout()) {
        // The template is captured by value because the local ends with this branch, long before a
        // click.
        addDuplicateButton([this, layout = *layout] { return layouts_.duplicate(layout); });
        if (const auto page = webPage(*layout)) {
            auto* web =
                addButton(tr("Web Page"), "info.circle", tr("Read about this layout on the web"), "layoutWebPage");
            connect(web, &QToolButton::clicked, this, [page = *page] { LayoutWebPages::open(page); });
        }
        addInputMenuButton(LayoutChoice::template_(*layout));
    } else {
        // A shown layout without a template must hold an entry, since it is dereferenced here and
        // again in the click handlers.
        const Entry& entry = *shown_.entry();
        // Edit, duplicate and share need a layout that could be read. Without one, a reset is
        // offered only if the entry knows which built-in layout it can go back to; deleting works
        // in both cases.
        if (const CustomLayout* layout = entry.layout()) {
            auto* edit = addButton(tr("Edit"), "pencil", tr("Edit this layout"), "customLayoutEdit");
            connect(edit, &QToolButton::clicked, this, [this] { onEdit_(*shown_.entry()); });
            addDuplicateButton([this] { return layouts_.duplicate(*shown_.entry()); });
            auto* share = new LayoutShareButton(*layout, dialogs, this);
            mouseover(*share, tr("Share this layout, or save it as a file"));
            ToolbarLabelStyle::toolbar.apply(*share);
            row_->addWidget(share);
        } else if (const auto identity = entry.resettable()) {
            addResetButton(*identity->base());
        }
        addDeleteButton();
        // The menu choice is made from the entry's name. An entry without a name gets no button,
        // and inputMenu_ stays null.
        if (entry.name) {
            addInputMenuButton(LayoutChoice::custom(*entry.name));
        }
    }

    // The model announces before it changes: the bar follows at the next turn, reading the new state.
    changes_ = layouts_.objectWillChange().subscribe([this] {
        // The bar is the context object of the queued call, so a call still waiting when the bar
        // is destroyed is dropped.
        QMetaObject::invokeMethod(
            this, [this] { refreshInputMenu(); }, Qt::QueuedConnection);
    });
    // The subscription reports only later changes, so the first state is read here.
    refreshInputMenu();
}

std::vector<QWidget*> LayoutToolbar::buttons() const {
    std::vector<QWidget*> shownButtons;
    for (int index = 0; index < row_->count(); ++index) {
        // A layout item that holds no widget, such as a spacer, returns null and is skipped.
        if (QWidget* button = row_->itemAt(index)->widget()) {
            shownButtons.push_back(button);
        }
    }
    return shownButtons;
}

SymbolLabelButton* LayoutToolbar::addButton(const QString& title, const char* systemImage, const QString& label,
                                            const char* identifier) {
    auto* button = new SymbolLabelButton(title, systemImage, this);
    button->setIdentifier(identifier);
    mouseover(*button, label);
    ToolbarLabelStyle::toolbar.apply(*button);
    row_->addWidget(button);
    return button;
}

// The caller supplies the copying step, since templates and entries are duplicated by different
// calls. It runs inside change(), so the copy is read only after success and a refusal leaves the
// navigation where it was.
void LayoutToolbar::addDuplicateButton(std::function<CustomLayout()> store) {
    auto* duplicate = addButton(tr("Duplicate"), "plus.square.on.square", tr("Make a copy of this layout to change"),
                                "layoutDuplicate");
    connect(duplicate, &QToolButton::clicked, this, [this, store = std::move(store)] {
        std::optional<CustomLayout> copy;
        if (change(curlyQuoted(shown_.name()) + " could not be copied", [&] { copy = store(); })) {
            // The chooser shows the copy, by the file the library keeps it in.
            const auto file = layouts_.library().url(copy->displayName).filename().string();
            navigation_.setOpened(ShownLayout::ID::custom(file));
        }
    });
}

void LayoutToolbar::addResetButton(UserSettings::KeyboardLayout to) {
    auto* reset =
        addButton(tr("Reset"), "arrow.counterclockwise",
                  tr("Replace this layout with a fresh copy of %1").arg(text(displayName(to))), "customLayoutReset");
    connect(reset, &QToolButton::clicked, this, [this, to] {
        // One question at a time: the QPointer turns null by itself when the message box is
        // destroyed, which allows the next one.
        if (isConfirmingReset()) {
            return;
        }
        // The reset itself sits in the callback given to the question, so the click alone changes
        // nothing.
        resetQuestion_ = LayoutQuestions::resetQuestion(*this, *shown_.entry(), to, [this] {
            change(curlyQuoted(shown_.name()) + " could not be reset", [this] { layouts_.reset(*shown_.entry()); });
        });
    });
}

void LayoutToolbar::addDeleteButton() {
    auto* remove = addButton(tr("Delete"), "trash", tr("Delete this layout"), "customLayoutDelete");
    connect(remove, &QToolButton::clicked, this, [this] {
        if (isConfirmingDelete()) {
            return;
        }
        deleteQuestion_ = LayoutQuestions::deleteQuestion(*this, *shown_.entry(), [this] {
            // A deletion the library refuses leaves the layout on show.
            if (change(curlyQuoted(shown_.name()) + " could not be deleted",
                       [this] { layouts_.remove(*shown_.entry()); })) {
                // The entry is gone, so nothing is left open in the navigation.
                navigation_.setOpened(std::nullopt);
            }
        });
    });
}

void LayoutToolbar::addInputMenuButton(LayoutChoice choice) {
    // The choice is stored before the button exists, because refreshInputMenu() dereferences it
    // whenever inputMenu_ is set.
    menuChoice_ = std::move(choice);
    inputMenu_ = addButton(tr("Input Menu"), "menubar.rectangle",
                           tr("Show this layout in the input menu, or take it out"), "layoutInMenu");
    // Checked carries the selected state to assistive tools.
    inputMenu_->setCheckable(true);
    connect(inputMenu_, &QToolButton::clicked, this, [this] {
        // The state comes from the model and not from the button, which has already toggled its
        // own check mark by the time clicked arrives. A layout that is out of the menu gives shown
        // = false, so showInMenu receives true.
        const bool shown = layouts_.isShownInMenu(*menuChoice_);
        change(curlyQuoted(menuChoice_->displayName()) +
                   (shown ? " could not be taken out of the input menu" : " could not be put in the input menu"),
               [&] { layouts_.showInMenu(*menuChoice_, !shown); });
        // After a refusal the check mark toggled by the click would be wrong; reading the model
        // again puts it back.
        refreshInputMenu();
    });
}

// Runs the attempt at once and returns true when there is no message. Otherwise the message is
// kept in refusal_ for as long as the alert is open, and the alert's callback clears it.
bool LayoutToolbar::change(const std::string& failed, const std::function<void()>& attempt) {
    auto message = LayoutChangeAlert::refusal(failed, attempt);
    if (!message) {
        return true;
    }
    // The alert is window-modal, so no other change can fail while it is open.
    refusal_ = std::move(message);
    alert_ = LayoutChangeAlert::show(*this, *refusal_, [this] { refusal_.reset(); });
    return false;
}

// Sets the check mark and the symbol's colour together, so the two cannot disagree. It does
// nothing for a bar without the button.
void LayoutToolbar::refreshInputMenu() {
    if (inputMenu_ == nullptr) {
        return;
    }
    bool inMenu = false;
    try {
        inMenu = layouts_.isShownInMenu(*menuChoice_);
    } catch (const std::exception&) {
        // The menu's list cannot be read: the layout counts as out of it.
    }
    inputMenu_->setChecked(inMenu);
    // The accent colour is computed from the present palette and stored in the button, which is
    // why changeEvent() has to call this again.
    inputMenu_->setSymbolColor(inMenu ? std::optional(EditorColor::accent(palette())) : std::nullopt);
}

void LayoutToolbar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    const QRectF bounds = rect();
    // A radius of half the height makes both ends semicircles: a bar 30 high gets a radius of 15.
    capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    painter.fillPath(capsule, EditorColor::controlFill(palette()));
}

// The base class handles the event first; then the symbol colour taken from the former palette is
// replaced.
void LayoutToolbar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        refreshInputMenu();
    }
}

}  // namespace velk
