/*
 * Lines up the undo, start again, share and details buttons on a painted capsule. They work on the
 * session through the binding, and refresh hands the buttons the layout and the details flag anew.
 * Starting again and opening the details both go through leaveFocus first and stop when the
 * session won't leave its field.
 */
#include "EditorViews/EditorActions.hpp"

#include "Core/CustomLayouts/LayoutNames.hpp"
#include "Editor/LayoutEditorOpening.hpp"
#include "EditorViews/EditorColor.hpp"
#include "EditorViews/LayoutChangeAlert.hpp"
#include "EditorViews/LayoutShareButton.hpp"
#include "EditorViews/Mouseover.hpp"
#include "EditorViews/SymbolLabelButton.hpp"
#include "EditorViews/TemplateMenu.hpp"
#include "EditorViews/ToolbarLabelStyle.hpp"
#include "EditorViews/UndoButtons.hpp"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace velk {

namespace {

constexpr int sidePadding = 3;

}  // namespace

EditorActions::EditorActions(SessionBinding session, LayoutEditorOpening& opening, OnStartAgain onStartAgain,
                             LayoutFileDialogs* dialogs, QWidget* parent)
    : QWidget(parent),
      session_(std::move(session)),
      opening_(opening),
      onStartAgain_(std::move(onStartAgain)),
      row_(new QHBoxLayout(this)),
      undo_(new UndoButtons(
          session_, opening.isShowingDetails(),
          [](const QString& title, std::string_view symbol, QWidget* parent) {
              auto* button = new SymbolLabelButton(title, std::string(symbol), parent);
              ToolbarLabelStyle::editorActions.apply(*button);
              return button;
          },
          this)),
      startAgain_(new TemplateMenu(
          tr("Start Again"), "arrow.counterclockwise", [this](UserSettings::KeyboardLayout from) { startAgain(from); },
          this)),
      share_(new LayoutShareButton(session_.read().editor().layout(), dialogs, this)),
      details_(new SymbolLabelButton(tr("Layout"), "info.circle", this)) {
    row_->setContentsMargins(sidePadding, 0, sidePadding, 0);
    row_->setSpacing(0);
    row_->addWidget(undo_);

    startAgain_->setIdentifier("layoutEditorStartAgain");
    mouseover(*startAgain_, tr("Replace this layout with a fresh copy of a template"));
    mouseover(*share_, tr("Share this layout, or save it as a file"));
    details_->setIdentifier("layoutEditorSettings");
    mouseover(*details_, tr("Name, description and author"));
    connect(details_, &QToolButton::clicked, this, [this] { showDetails(); });
    // The casts give the list a single element type. Its order is the order in the row, after the
    // undo buttons.
    for (SymbolLabelButton* button :
         {static_cast<SymbolLabelButton*>(startAgain_), static_cast<SymbolLabelButton*>(share_), details_}) {
        ToolbarLabelStyle::editorActions.apply(*button);
        row_->addWidget(button);
    }
    refresh();
}

void EditorActions::refresh() {
    undo_->setEditingDetails(opening_.isShowingDetails());
    const auto& layout = session_.read().editor().layout();
    share_->setLayout(layout);
    // A layout with a blank name can't be shared. As this is set on each refresh, the button comes
    // back once a name is entered.
    share_->setEnabled(!LayoutNames::isBlank(layout.displayName));
}

// Goes through apply so that the changed session is written back. The answer comes out in `left`,
// which relies on the lambda having run by the time apply returns.
bool EditorActions::leaveFocus() {
    bool left = false;
    session_.apply([&](LayoutEditingSession& session) { left = session.leaveFocus(); });
    return left;
}

void EditorActions::startAgain(UserSettings::KeyboardLayout from) {
    if (!leaveFocus()) {
        return;
    }
    // Read after the focus is left, so that whatever leaving it changed is included, and stored
    // before the callback runs, because an editor opened on this opening takes its history from
    // there.
    opening_.setHistory(session_.read().history());
    // The copy may not be storable; the library then keeps the layout as it was and says why.
    LayoutChangeAlert::attempt(*this, "The layout could not be started again", [&] { onStartAgain_(from); });
}

void EditorActions::showDetails() {
    // Closing goes ahead whatever has the focus; only opening depends on leaving it.
    if (opening_.isShowingDetails()) {
        opening_.setShowingDetails(false);
        return;
    }
    if (leaveFocus()) {
        opening_.setShowingDetails(true);
    }
}

void EditorActions::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    const QRectF bounds = rect();
    // A radius of half the height makes the ends half circles: 14 for a row 28 high.
    capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    painter.fillPath(capsule, EditorColor::controlFill(palette()));
}

}  // namespace velk
