#include "Windows/UtilityPanel.hpp"

#include "Platform/Foundation/Log.hpp"
#include "Windows/PageContent.hpp"
#include "Windows/PanelFit.hpp"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyCombination>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMetaObject>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <any>
#include <array>
#include <string>
#include <utility>

namespace velk {

namespace {

// How long the window manager gets to give the opened panel the keyboard before it is noted that it did not.
constexpr int keyboardCheckMilliseconds = 500;

const Log& panelsLog() {
    static const Log log(logSubsystem, "Panels");
    return log;
}

constexpr const char* panelKey = "panel";

// An edit key and the widget's slot it runs; a slot that changes the text is refused by a read-only widget.
struct EditAction {
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    const char* slot;
    bool changesText;
};

// The modifiers that tell one key equivalent from another.
const Qt::KeyboardModifiers equivalentModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The program has no Edit menu, so the panel gives these keys to the focused widget itself.
const EditAction* editActionOf(const QKeyEvent& event) {
    static const std::array<EditAction, 6> actions = {{
        {Qt::ControlModifier, Qt::Key_X, "cut", true},
        {Qt::ControlModifier, Qt::Key_C, "copy", false},
        {Qt::ControlModifier, Qt::Key_V, "paste", true},
        {Qt::ControlModifier, Qt::Key_A, "selectAll", false},
        {Qt::ControlModifier, Qt::Key_Z, "undo", true},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, "redo", true},
    }};
    const Qt::KeyboardModifiers modifiers = event.modifiers() & equivalentModifiers;
    const auto found = std::ranges::find_if(
        actions, [&](const EditAction& action) { return action.modifiers == modifiers && action.key == event.key(); });
    return found != actions.end() ? &*found : nullptr;
}

// A bar's height as its size constraints allow.
int heightOf(const QWidget& bar) {
    return std::clamp(bar.sizeHint().height(), bar.minimumHeight(), bar.maximumHeight());
}

}  // namespace

UtilityPanel* UtilityPanel::panelOf(const Notification& notification) {
    const auto found = notification.userInfo.find(panelKey);
    if (found == notification.userInfo.end()) {
        return nullptr;
    }
    const auto* panel = std::any_cast<UtilityPanel*>(&found->second);
    return panel != nullptr ? *panel : nullptr;
}

UtilityPanel::UtilityPanel(const PanelPresenter& presenter)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      presenter_(presenter) {
    // Sees the keys of the panel's widgets before they do, to keep the window's shortcuts first.
    QCoreApplication::instance()->installEventFilter(this);
    // Ctrl+W hides the panel once and then closes it as a window closes, which hides nothing more.
    auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    closeKey->setContext(Qt::WindowShortcut);
    QObject::connect(closeKey, &QShortcut::activated, this, [this] {
        hidePanel();
        close();
    });
}

UtilityPanel::~UtilityPanel() {
    // The page's view belongs to its page window, not to the panel.
    if (content_) {
        content_->setParent(nullptr);
    }
}

void UtilityPanel::open() {
    if (!isVisible()) {
        presenter_.center(*this);
    }
    presenter_.orderFrontRegardless(*this);
    presenter_.makeKey(*this);
    // The window manager grants the keyboard in its own time.
    QTimer::singleShot(keyboardCheckMilliseconds, this, [this] {
        if (isVisible() && !isActiveWindow()) {
            panelsLog().error("The " + windowTitle().toStdString() + " panel did not take the keyboard");
        }
    });
}

void UtilityPanel::place(const WindowPage& page, const std::function<void()>& restyling) {
    setWindowTitle(QString::fromStdString(page.title));
    PageContent* content = page.content.get();
    // The new page starts at the old one's size.
    const QSize contentSize = size() - QSize(0, barsHeight());
    if (content_ != content) {
        if (content_) {
            // The page out of the panel fits it no more.
            content_->didLayOut = [](QSize) {};
            content_->hide();
            content_->setParent(nullptr);
        }
        content_ = content;
        content->setParent(this);
    }
    content->resize(contentSize);
    content->show();
    restyling();
    minimumSize_ = page.minimumSize;
    applyResizability(size());
    layOutBars();
    content->didLayOut = [panel = QPointer<UtilityPanel>(this)](QSize fitting) {
        if (panel) {
            panel->fit(fitting);
        }
    };
    content->layout()->activate();
    fit(content->fittingSize());
}

void UtilityPanel::commitEditing() {
    QWidget* focused = focusWidget();
    if (focused != nullptr && focused->testAttribute(Qt::WA_InputMethodEnabled)) {
        focused->clearFocus();
    }
}

void UtilityPanel::setCommandKey(const std::string& key, std::function<void()> action) {
    removeCommandKey(key);
    auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString("Ctrl+" + key)), this);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, this, std::move(action));
    commandKeys_.emplace(key, shortcut);
}

void UtilityPanel::removeCommandKey(const std::string& key) {
    if (const auto found = commandKeys_.find(key); found != commandKeys_.end()) {
        // The key's own action may be what removes it.
        found->second->setEnabled(false);
        found->second->deleteLater();
        commandKeys_.erase(found);
    }
}

void UtilityPanel::setToolbar(QWidget* toolbar) {
    delete toolbar_;
    toolbar_ = toolbar;
    toolbar->setParent(this);
    toolbar->setVisible(toolbarVisible_);
    layOutBars();
}

void UtilityPanel::setToolbarVisible(bool visible) {
    toolbarVisible_ = visible;
    if (toolbar_) {
        toolbar_->setVisible(visible);
    }
    layOutBars();
}

void UtilityPanel::addTitlebarAccessory(QWidget* accessory) {
    accessory->setParent(this);
    accessory->show();
    accessories_.emplace_back(accessory);
    layOutBars();
}

void UtilityPanel::removeTitlebarAccessory(QWidget* accessory) {
    std::erase(accessories_, accessory);
    accessory->hide();
    // A button on the accessory may be what removes it.
    accessory->deleteLater();
    layOutBars();
}

int UtilityPanel::barsHeight() const {
    int height = toolbar_ && toolbarVisible_ ? heightOf(*toolbar_) : 0;
    for (const QPointer<QWidget>& accessory : accessories_) {
        if (accessory) {
            height += heightOf(*accessory);
        }
    }
    return height;
}

QSize UtilityPanel::clientSize(QSize contentSize) const { return contentSize + QSize(0, barsHeight()); }

void UtilityPanel::applyResizability(QSize client) {
    if (!minimumSize_) {
        setFixedSize(client);
        return;
    }
    setMinimumSize(clientSize(*minimumSize_));
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void UtilityPanel::fit(QSize size) {
    if (!PanelFit::changes(fittedSize_, size)) {
        return;
    }
    fittedSize_ = size;
    const QSize client = clientSize(size).expandedTo(minimumSize_ ? clientSize(*minimumSize_) : QSize());
    // Read before the size constraints change, which resize the panel in place.
    const QRect current = frameGeometry();
    // The window manager's frame around the client area keeps its size.
    const QSize frameSize = client + (current.size() - geometry().size());
    applyResizability(client);
    if (!isVisible()) {
        resize(client);
        return;
    }
    presenter_.setFrame(PanelFit::frame(current, frameSize, presenter_.visibleFrame(*this)), *this, true);
}

void UtilityPanel::hidePanel() {
    if (!isVisible()) {
        return;
    }
    commitEditing();
    presenter_.orderOut(*this);
    NotificationCenter::defaultCenter().post(std::string(didHideNotification), {{panelKey, this}});
}

bool UtilityPanel::keyGoesToShortcutsFirst(const QKeyEvent& event) const {
    if (editActionOf(event) != nullptr) {
        return true;
    }
    if ((event.modifiers() & equivalentModifiers) != Qt::ControlModifier) {
        return false;
    }
    const QKeySequence pressed(QKeyCombination(Qt::ControlModifier, Qt::Key(event.key())));
    const QList<QShortcut*> own = findChildren<QShortcut*>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(
        own, [&](const QShortcut* shortcut) { return shortcut->isEnabled() && shortcut->key() == pressed; });
}

bool UtilityPanel::eventFilter(QObject* watched, QEvent* event) {
    // A text field claims the edit keys ahead of every shortcut; here the panel's keys and the window's
    // shortcuts (the editor's Undo) come first, and a key no shortcut takes reaches the widget as usual.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == this &&
            keyGoesToShortcutsFirst(static_cast<const QKeyEvent&>(*event))) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool UtilityPanel::performEditAction(const QKeyEvent& event) {
    const EditAction* action = editActionOf(event);
    if (action == nullptr) {
        return false;
    }
    const std::string slot = std::string(action->slot) + "()";
    for (QWidget* responder = focusWidget(); responder != nullptr; responder = responder->parentWidget()) {
        if (responder->metaObject()->indexOfSlot(slot.c_str()) >= 0) {
            if (action->changesText && responder->property("readOnly").toBool()) {
                return false;
            }
            return QMetaObject::invokeMethod(responder, action->slot);
        }
        if (responder == this) {
            break;
        }
    }
    return false;
}

void UtilityPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hidePanel();
        event->accept();
        return;
    }
    // The focused widget's own handling did not take the key.
    if (performEditAction(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void UtilityPanel::closeEvent(QCloseEvent* event) {
    hidePanel();
    // Closing only hides: the panel is opened again later.
    event->accept();
}

void UtilityPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutBars();
}

void UtilityPanel::layOutBars() {
    int y = 0;
    const auto place = [&](QWidget& bar) {
        const int height = heightOf(bar);
        bar.setGeometry(0, y, width(), height);
        y += height;
    };
    if (toolbar_ && toolbarVisible_) {
        place(*toolbar_);
    }
    for (const QPointer<QWidget>& accessory : accessories_) {
        if (accessory) {
            place(*accessory);
        }
    }
    if (content_) {
        content_->setGeometry(0, y, width(), std::max(0, height() - y));
    }
}

}  // namespace velk
