/*
 * Holds the editing session by value and lends the panels a binding that reads it and writes back
 * a whole changed session. A write replaces the session and runs refresh, which redraws the panels
 * and then whatever stands at a key: the focus mark, the focus editing and the hover bubble.
 * Scrolling and moved anchors change no session and take the shorter way through followAnchors.
 * The hardware keyboard and the library's renames also change the session and end in refresh,
 * while the opening's flag decides whether the settings card is there.
 */
#include "EditorViews/CustomLayoutEditorView.hpp"

#include "Editor/HardwareKeyboard.hpp"
#include "Editor/LayoutEditorOpening.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "Editor/ShownKeyboard.hpp"
#include "EditorViews/EditorActions.hpp"
#include "EditorViews/EditorControls.hpp"
#include "EditorViews/EditorFrame.hpp"
#include "EditorViews/EditorKeyboard.hpp"
#include "EditorViews/EditorScreen.hpp"
#include "EditorViews/EditorScreenGeometry.hpp"
#include "EditorViews/EditorStatus.hpp"
#include "EditorViews/FocusEditing.hpp"
#include "EditorViews/KeyboardOutline.hpp"
#include "EditorViews/LayoutSettingsCard.hpp"
#include "EditorViews/LigatureListView.hpp"
#include "EditorViews/MouseoverBubble.hpp"
#include "Keyboard/KeyboardFaces.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <utility>

namespace velk {

namespace {

using Geometry = EditorScreenGeometry;

constexpr int revealMilliseconds = 250;

const KeyboardOutline outline{.gap = Geometry::outlineGap, .inset = Geometry::outlineInset};

// The session the editor opens on, as the constructor's steps build it.
[[nodiscard]] LayoutEditingSession openSession(CustomLayoutEditor editor, const LayoutLibraryModel& layouts,
                                               const std::optional<DepictedDisplay>& device,
                                               const std::shared_ptr<LayoutEditorOpening>& opening) {
    // The fallback only serves to construct the session; without a device it is turned to the
    // desktop keyboard below.
    const KeyboardSize size = device ? device->keyboardSize() : KeyboardSize::fullSize;
    std::optional<CustomLayoutLibrary> library;
    // With any other way of saving, the session gets no library at all.
    if (layouts.saving() == LayoutSaving::eachChange) {
        library = layouts.library();
    }
    LayoutEditingSession session(std::move(editor), size, std::move(library),
                                 [opening] { return opening->isReplaced(); });
    if (!device) {
        session.lookAt(ShownKeyboard::desktop());
    }
    if (const auto& carried = opening->history()) {
        session.adoptHistory(*carried);
    }
    return session;
}

// The letters of the ligature list: as large as a key's on the desktop keyboard drawn at its usual height.
[[nodiscard]] double ligatureLetterSize(const CustomLayoutEditor& editor) {
    return Geometry::ligatureLetterSize(
        KeyboardFaces::physicalKeys(editor.keyboardLayout().keyLayer("desktop"), /*hasModifierRow=*/true));
}

// A part of the column padded by the screen's margin on both sides.
[[nodiscard]] QWidget* withMargins(QWidget* part) {
    // Adding the part to this widget's layout makes the widget its parent, so the two move and are
    // deleted together.
    auto* padded = new QWidget;
    auto* row = new QHBoxLayout(padded);
    const int margin = static_cast<int>(Geometry::margin);
    row->setContentsMargins(margin, 0, margin, 0);
    row->setSpacing(0);
    row->addWidget(part);
    return padded;
}

[[nodiscard]] QString caption(const LayoutEditingSession& session) {
    // A ligature slot has focus without a token, so typing into one keeps the general prompt.
    const bool typingIntoKey = session.fieldText() && session.focus() && session.focus()->token() != nullptr;
    return typingIntoKey ? QObject::tr("Type what this key types") : QObject::tr("Click a key to change it");
}

}  // namespace

// Fields are initialized in the order they are declared, so session_ is built from `opening`
// before that pointer is moved into opening_. If opening_ were declared first, openSession would
// be handed an empty pointer.
CustomLayoutEditorView::CustomLayoutEditorView(CustomLayoutEditor editor, LayoutLibraryModel& layouts,
                                               std::optional<DepictedDisplay> device,
                                               std::shared_ptr<LayoutEditorOpening> opening,
                                               std::shared_ptr<HardwareKeyboard> hardwareKeyboard,
                                               OnStartAgain onStartAgain, OnSave onSave, Environment environment,
                                               QWidget* parent)
    : QWidget(parent),
      session_(openSession(std::move(editor), layouts, device, opening)),
      layouts_(layouts),
      device_(device),
      opening_(std::move(opening)),
      hardwareKeyboard_(std::move(hardwareKeyboard)),
      onSave_(std::move(onSave)),
      environment_(std::move(environment)),
      scroll_(new QScrollArea(this)),
      content_(new QWidget),
      focusMark_(new QWidget(content_)) {
    setObjectName("customLayoutEditor");
    // Set before the panels are built, so that the first drawing already has the right state.
    session_.setHasHardwareKeyboard(hardwareKeyboard_->isConnected());

    // The screen expects a header as its first part; an empty widget without height fills that
    // place.
    auto* header = new QWidget;
    header->setFixedHeight(0);
    // Built before the controls, which take the actions in.
    actions_ = new EditorActions(binding(), *opening_, std::move(onStartAgain), environment_.fileDialogs);
    controls_ = new EditorControls(binding(), /*isNarrow=*/false, actions_);
    // The hovered key is kept in this view and not in the keyboard, because the bubble needs it
    // too.
    keyboard_ = new EditorKeyboard(
        binding(), device_,
        {[this] { return hoveredKey_; }, [this](std::optional<std::string> key) { setHoveredKey(std::move(key)); }},
        Geometry::keyboardAvailableWidth);
    keyboardFrame_ = new EditorFrame(caption(session_), "layoutEditorCaption", outline, keyboard_);
    // One letter size serves both the list and the height the screen sets aside for it, so the two
    // agree.
    const double letterSize = ligatureLetterSize(session_.editor());
    ligatures_ = new LigatureListView(
        binding(), Geometry::margin, outline, /*fillsHeight=*/true, [](const std::function<void()>& run) { run(); },
        letterSize);
    status_ = new EditorStatus(static_cast<int>(fixedStatusHeight));
    screen_ = new EditorScreen(header, withMargins(controls_), keyboardFrame_, ligatures_, withMargins(status_),
                               Geometry::ligaturesHeight(letterSize), content_);
    // Lets eventFilter see when the column needs a new height.
    screen_->installEventFilter(this);
    keyboard_->setOnFocusAnchorsChanged([this] { followAnchors(); });
    ligatures_->setOnFocusAnchorsChanged([this] { followAnchors(); });

    focusMark_->setObjectName("focusMark");
    // Clicks at the mark's place go to the key there instead of to the mark.
    focusMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    focusMark_->hide();

    scroll_->setObjectName("layoutEditorScroll");
    scroll_->setFrameShape(QFrame::NoFrame);
    // placeColumn sets the content's size itself, so the scroll area must not stretch it.
    scroll_->setWidgetResizable(false);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setWidget(content_);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { followAnchors(); });
    connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { followAnchors(); });
    // Null until here, which followAnchors checks, as the anchor callbacks are already connected.
    focusEditing_ = new FocusEditing(
        binding(), [this] { return focusAnchors(); }, *scroll_);

    reveal_.setDuration(revealMilliseconds);
    reveal_.setEasingCurve(QEasingCurve::InOutQuad);
    // Each step moves the scroll bar, whose own signal runs followAnchors, so the bubble and the
    // focus editing keep up during the scroll.
    connect(&reveal_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { scroll_->verticalScrollBar()->setValue(value.toInt()); });

    hardwareChanges_ = hardwareKeyboard_->subscribeToIsConnected([this](bool connected) {
        session_.setHasHardwareKeyboard(connected);
        refresh();
    });
    detailsChanges_ = opening_->subscribeToIsShowingDetails([this](bool) {
        // Put off to the event loop because the card's own close callback changes this flag, and
        // showSettingsCard then deletes the card, which must not happen while the card's code is
        // still running. With the view as context, the call is dropped if the view is gone by
        // then.
        QMetaObject::invokeMethod(
            this, [this] { showSettingsCard(); }, Qt::QueuedConnection);
    });

    status_->showing(session_);
    placeColumn();
    // Covers an opening that already shows its details when the view is built.
    showSettingsCard();
}

CustomLayoutEditorView::~CustomLayoutEditorView() = default;

// Both callbacks capture the view, so a binding must not be used after the view is destroyed. The
// reference it reads through stays on the same object across a write, but its contents change.
SessionBinding CustomLayoutEditorView::binding() {
    return {[this]() -> const LayoutEditingSession& { return session_; },
            [this](LayoutEditingSession changed) { write(std::move(changed)); }};
}

void CustomLayoutEditorView::write(LayoutEditingSession changed) {
    session_ = std::move(changed);
    refresh();
}

// The keyboard and the list come before the focus mark, the focus editing and the bubble, since
// those are placed at the anchors the two report.
void CustomLayoutEditorView::refresh() {
    controls_->refresh();
    actions_->refresh();
    keyboard_->refresh();
    keyboardFrame_->setCaption(caption(session_));
    ligatures_->refresh();
    status_->showing(session_);
    // Compared before shownFocus_ is overwritten. A refresh that leaves the focus where it was,
    // such as when a hardware keyboard is connected, therefore doesn't scroll the column.
    const bool focusMoved = session_.focus() != shownFocus_;
    shownFocus_ = session_.focus();
    // A ligature slot is revealed by the list itself.
    placeFocusMark(focusMoved && session_.focus() && session_.focus()->token() != nullptr);
    focusEditing_->refresh();
    showHoverBubble();
}

void CustomLayoutEditorView::followAnchors() {
    // Revealing here would pull the focused key back whenever the user scrolled it out of sight,
    // and the reveal's own scrolling would start it over.
    placeFocusMark(false);
    // The list reports its places while the screen is still being built.
    if (focusEditing_ != nullptr) {
        focusEditing_->refresh();
    }
    showHoverBubble();
}

void CustomLayoutEditorView::followDevice(const DepictedDisplay& device) {
    // A copy, since the old size is still needed after device_ is replaced.
    const auto before = device_;
    device_ = device;
    // The new device is remembered in any case, but the session is only touched if it shows the
    // keyboard of the old size. One turned to the desktop keyboard stays there.
    if (!before || before->keyboardSize() == device.keyboardSize() ||
        session_.keyboard() != ShownKeyboard::device(before->keyboardSize())) {
        return;
    }
    session_.followDevice(device.keyboardSize());
    refresh();
}

FocusAnchors CustomLayoutEditorView::focusAnchors() const {
    FocusAnchors anchors = keyboard_->focusAnchors();
    anchors.merge(ligatures_->focusAnchors());
    return anchors;
}

void CustomLayoutEditorView::placeColumn() {
    const int viewportWidth = scroll_->viewport()->width();
    const int columnHeight = screen_->heightForWidth(static_cast<int>(Geometry::width));
    const Size content = Geometry::content(viewportWidth, columnHeight);
    // Content and column are both rounded outward, so a fractional size never cuts off an edge: a
    // height of 700.2 becomes 701.
    content_->resize(static_cast<int>(std::ceil(content.width)), static_cast<int>(std::ceil(content.height)));
    const Rect column = Geometry::column(viewportWidth, columnHeight);
    screen_->setGeometry(QRectF(column.x, column.y, column.width, column.height).toAlignedRect());
    // The mark lies in the content's coordinates, so it has to be placed again once the column has
    // moved.
    placeFocusMark(false);
    if (card_) {
        // The card covers the whole view and not the column, so it takes the view's rectangle.
        card_->setGeometry(rect());
    }
}

void CustomLayoutEditorView::placeFocusMark(bool reveal) {
    const auto& focus = session_.focus();
    // Empty without a focus, and also when the focused place has no known bounds; the mark is
    // hidden in both cases.
    const auto bounds = focus ? focusAnchors().bounds(*focus, *content_) : std::nullopt;
    if (!bounds) {
        focusMark_->hide();
        return;
    }
    focusMark_->setGeometry(bounds->toAlignedRect());
    focusMark_->show();
    if (!reveal) {
        return;
    }
    // Just far enough to show the mark.
    QScrollBar& bar = *scroll_->verticalScrollBar();
    const int visibleHeight = scroll_->viewport()->height();
    int target = bar.value();
    // A mark above the visible part is brought to the top: scrolled to 100, a mark at 60 gives a
    // target of 60.
    if (focusMark_->y() < target) {
        target = focusMark_->y();
    } else if (focusMark_->geometry().bottom() + 1 > target + visibleHeight) {
        // QRect's bottom is the last row inside, hence the added one. Scrolled to 100 with 400
        // visible, a mark from 480 to 540 gives 540 - 400 = 140.
        target = focusMark_->geometry().bottom() + 1 - visibleHeight;
    }
    if (target == bar.value()) {
        return;
    }
    // A reveal still under way is given up, and the new one starts from where the bar now stands,
    // so the column doesn't jump.
    reveal_.stop();
    reveal_.setStartValue(bar.value());
    reveal_.setEndValue(target);
    reveal_.start();
}

void CustomLayoutEditorView::setHoveredKey(std::optional<std::string> key) {
    hoveredKey_ = std::move(key);
    showHoverBubble();
}

void CustomLayoutEditorView::showHoverBubble() {
    std::optional<QRectF> anchor;
    std::optional<std::string> text;
    // The hovered key is still remembered while the palette is open. Only its bubble is withheld,
    // and the refresh after closing can bring it back.
    if (hoveredKey_ && !session_.isPaletteOpen()) {
        // Measured in the view's coordinates and not the content's, as the bubble is a child of
        // the view and doesn't scroll along.
        anchor = keyboard_->focusAnchors().bounds(LayoutEditingSession::FocusTarget::key(*hoveredKey_), *this);
        if (anchor) {
            text = session_.mouseoverOfKey(*hoveredKey_);
        }
    }
    if (!anchor || !text) {
        // Deleting null does nothing, and the QPointer becomes null by itself, so the next call
        // can build a new bubble.
        delete bubble_;
        return;
    }
    if (bubble_) {
        bubble_->setText(QString::fromStdString(*text));
        bubble_->setAnchor(*anchor);
        return;
    }
    bubble_ = new MouseoverBubble(QString::fromStdString(*text), *anchor, this);
    bubble_->show();
}

// Brings the card in line with the opening's flag and can be called repeatedly: a card already
// there is left as it is.
void CustomLayoutEditorView::showSettingsCard() {
    if (!opening_->isShowingDetails()) {
        delete card_;
        // The actions pass the same flag on to their undo buttons, so they are refreshed whether
        // the card comes or goes.
        actions_->refresh();
        return;
    }
    if (!card_) {
        card_ = new LayoutSettingsCard(
            binding(), settingsCardTop, [this] { opening_->setShowingDetails(false); }, this);
        // No resize need follow, so the card gets its place here. A child added to a visible
        // parent also stays hidden until it is shown.
        card_->setGeometry(rect());
        card_->show();
        card_->raise();
    }
    actions_->refresh();
}

QSize CustomLayoutEditorView::sizeHint() const {
    // Measured at the screen's fixed width instead of the current viewport's, so the hint doesn't
    // depend on the size the view happens to have.
    const int columnHeight = screen_->heightForWidth(static_cast<int>(Geometry::width));
    const Size content = Geometry::content(Geometry::width, columnHeight);
    return {static_cast<int>(std::ceil(content.width)), static_cast<int>(std::ceil(content.height))};
}

void CustomLayoutEditorView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Must come before placeColumn, which reads the viewport's width.
    scroll_->setGeometry(rect());
    placeColumn();
}

void CustomLayoutEditorView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The event arrives again when a hidden view is shown. An active subscription tells that both
    // were already made.
    if (renames_.isActive()) {
        return;
    }
    // The library's renames and deletions arrive on the main queue while the editor is on screen.
    renames_ = LayoutEditingSession::renames().subscribe([this](const CustomLayoutLibrary::Rename& rename) {
        session_.follow(rename);
        refresh();
    });
    deletions_ = LayoutEditingSession::deletions().subscribe([this](const CustomLayoutLibrary::Deletion& deletion) {
        // An empty std::function throws when called, so an environment without a dismiss callback
        // is skipped.
        if (session_.isDeleted(deletion) && environment_.dismiss) {
            environment_.dismiss();
        }
    });
}

bool CustomLayoutEditorView::eventFilter(QObject* watched, QEvent* event) {
    // The column asks for room again when one of its parts changes its height.
    if (watched == screen_ && event->type() == QEvent::LayoutRequest) {
        // A filter sees the event before the column does. Waiting for the event loop lets the
        // column handle it first, so the height asked for is the new one.
        QMetaObject::invokeMethod(
            this, [this] { placeColumn(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velk
