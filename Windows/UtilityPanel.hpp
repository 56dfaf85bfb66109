// The application's one utility window. It shows one page at a time under its bar, fits itself to the page's
// size keeping its top edge and horizontal centre on the visible screen, hides rather than closes, and
// handles its own key equivalents: Ctrl with a registered key, Ctrl+W, Escape, and the edit keys (Ctrl+X, C,
// V, A, Z and Ctrl+Shift+Z), which reach the focused widget's cut, copy, paste, select all, undo and redo
// when neither a shortcut of the window nor the widget's own key handling took them.
#pragma once

#include "Platform/Desktop/PanelPresenter.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Windows/PageContent.hpp"
#include "Windows/WindowPage.hpp"

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QShortcut;

namespace velk {

// Main thread only.
class UtilityPanel : public QWidget {
public:
    // Posted on the default notification centre each time the panel hides, with the panel in the user info.
    static constexpr std::string_view didHideNotification = "UtilityPanelDidHide";
    // The panel a hide notice came from.
    [[nodiscard]] static UtilityPanel* panelOf(const Notification& notification);

    // The presenter must outlive the panel.
    explicit UtilityPanel(const PanelPresenter& presenter);
    UtilityPanel(const UtilityPanel&) = delete;
    UtilityPanel& operator=(const UtilityPanel&) = delete;
    ~UtilityPanel() override;

    // Shows the panel, centred when it was hidden, and gives it the keyboard.
    void open();
    // Puts the page into the panel; `restyling` runs once, after the page's view is in place and before the
    // panel takes the page's resizability and size.
    void place(const WindowPage& page, const std::function<void()>& restyling);
    // Ends and commits any editing in a text field, by taking the focus from it.
    void commitEditing();

    // Ctrl with the key text runs the action while the panel is the active window; a later entry for the
    // same key replaces an earlier one.
    void setCommandKey(const std::string& key, std::function<void()> action);
    void removeCommandKey(const std::string& key);
    [[nodiscard]] bool hasCommandKey(const std::string& key) const { return commandKeys_.contains(key); }

    // The bar over the page (the tab bar) and the bars that stand below it or in its place; the panel owns
    // them once given.
    void setToolbar(QWidget* toolbar);
    void setToolbarVisible(bool visible);
    void addTitlebarAccessory(QWidget* accessory);
    // Takes the accessory away and deletes it once control is back in the event loop.
    void removeTitlebarAccessory(QWidget* accessory);
    // The height the bars take over the page.
    [[nodiscard]] int barsHeight() const;

    // The shown page's view; none before the first page.
    [[nodiscard]] PageContent* contentView() const { return content_; }
    // The content size of the last fit; none before the first.
    [[nodiscard]] const std::optional<QSize>& fittedSize() const { return fittedSize_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit(QSize size);
    void hidePanel();
    // Whether the key is one the window's shortcuts get before the focused widget.
    [[nodiscard]] bool keyGoesToShortcutsFirst(const QKeyEvent& event) const;
    // Runs the edit action of the key on the focused widget or the nearest of its ancestors that has it.
    [[nodiscard]] bool performEditAction(const QKeyEvent& event);
    void applyResizability(QSize clientSize);
    void layOutBars();
    [[nodiscard]] QSize clientSize(QSize contentSize) const;

    const PanelPresenter& presenter_;
    std::optional<QSize> fittedSize_;
    std::optional<QSize> minimumSize_;
    std::map<std::string, QShortcut*> commandKeys_;
    QPointer<QWidget> toolbar_;
    bool toolbarVisible_ = true;
    std::vector<QPointer<QWidget>> accessories_;
    QPointer<PageContent> content_;
};

}  // namespace velk
