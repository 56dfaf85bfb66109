// The custom-layout editor as the application shows it: it owns the editing session, lays out the editor
// screen around it (the controls with the editor's actions, the keyboard in its frame, the ligature list and
// the status line, in a scrolled column) and keeps the session in step with the hardware keyboard and with
// renames and deletions of the layout in the library.
#pragma once

#include "Core/CustomLayouts/CustomLayout.hpp"
#include "Core/CustomLayouts/CustomLayoutEditor.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Editor/DepictedDisplay.hpp"
#include "Editor/LayoutEditingSession.hpp"
#include "EditorViews/FocusAnchors.hpp"
#include "EditorViews/SessionBinding.hpp"
#include "Platform/Foundation/Observable.hpp"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QScrollArea;

namespace velk {

class EditorActions;
class EditorControls;
class EditorFrame;
class EditorKeyboard;
class EditorScreen;
class EditorStatus;
class FocusEditing;
class HardwareKeyboard;
class LayoutEditorOpening;
class LayoutFileDialogs;
class LayoutLibraryModel;
class LayoutSettingsCard;
class LigatureListView;
class MouseoverBubble;

class CustomLayoutEditorView : public QWidget {
    Q_OBJECT

public:
    using OnStartAgain = std::function<void(UserSettings::KeyboardLayout)>;
    using OnSave = std::function<void(const CustomLayout&)>;

    // What the page around the editor lends it.
    struct Environment {
        // None: the desktop's own dialogs.
        LayoutFileDialogs* fileDialogs = nullptr;
        // Closes the editor, once its layout is deleted.
        std::function<void()> dismiss;
    };

    // The fixed height of the status line.
    static constexpr double fixedStatusHeight = 30;
    // Where the layout settings card stands below the top.
    static constexpr double settingsCardTop = 54;

    // Opens a session on the editor: on the desktop keyboard without a device, and one undo away from the
    // layout an earlier opening replaced when the opening carries its history. The model, the opening, the
    // hardware keyboard and the dialogs outlive the view.
    CustomLayoutEditorView(CustomLayoutEditor editor, LayoutLibraryModel& layouts,
                           std::optional<DepictedDisplay> device, std::shared_ptr<LayoutEditorOpening> opening,
                           std::shared_ptr<HardwareKeyboard> hardwareKeyboard, OnStartAgain onStartAgain, OnSave onSave,
                           Environment environment, QWidget* parent = nullptr);
    ~CustomLayoutEditorView() override;

    [[nodiscard]] const LayoutEditingSession& session() const { return session_; }
    // The binding every panel edits the session through.
    [[nodiscard]] SessionBinding binding();
    [[nodiscard]] const LayoutEditorOpening& opening() const { return *opening_; }
    [[nodiscard]] const std::optional<std::string>& hoveredKey() const { return hoveredKey_; }

    // The device the editor runs on changed its size: a session showing the old size's keyboard follows.
    void followDevice(const DepictedDisplay& device);

    [[nodiscard]] EditorScreen& screen() const { return *screen_; }
    [[nodiscard]] QScrollArea& scroller() const { return *scroll_; }
    // The places of the focusable keys and ligature slots, as now drawn.
    [[nodiscard]] FocusAnchors focusAnchors() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void write(LayoutEditingSession changed);
    // Draws every panel from the session as it now stands.
    void refresh();
    void placeColumn();
    void placeFocusMark(bool reveal);
    // The keys or ligature slots moved on screen: what stands at them follows.
    void followAnchors();
    void showHoverBubble();
    void showSettingsCard();
    void setHoveredKey(std::optional<std::string> key);

    LayoutEditingSession session_;
    LayoutLibraryModel& layouts_;
    std::optional<DepictedDisplay> device_;
    std::shared_ptr<LayoutEditorOpening> opening_;
    std::shared_ptr<HardwareKeyboard> hardwareKeyboard_;
    OnSave onSave_;
    Environment environment_;
    std::optional<std::string> hoveredKey_;
    std::optional<LayoutEditingSession::FocusTarget> shownFocus_;

    QScrollArea* scroll_;
    QWidget* content_;
    QWidget* focusMark_;
    EditorActions* actions_;
    EditorControls* controls_;
    EditorFrame* keyboardFrame_;
    EditorKeyboard* keyboard_;
    LigatureListView* ligatures_;
    EditorStatus* status_;
    EditorScreen* screen_;
    FocusEditing* focusEditing_ = nullptr;
    QPointer<MouseoverBubble> bubble_;
    QPointer<LayoutSettingsCard> card_;
    QVariantAnimation reveal_;

    Subscription hardwareChanges_;
    Subscription detailsChanges_;
    Subscription renames_;
    Subscription deletions_;
};

}  // namespace velk
