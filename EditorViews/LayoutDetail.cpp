/*
 * Shows one layout in a scroll area: its name, its description or unreadable notice, a use control
 * and toolbar, the keyboard picture and the ligature rules. rebuild() makes the fixed widgets for
 * a new layout and ends in refresh(), which works out the arrangement, updates words and controls,
 * remakes the parts drawn from the contents if the record changed, and calls arrange() when the
 * parts or the arrangement differ. Model and navigation changes, resizes and palette changes lead
 * back to refresh(). The pointers to the toolbar, picture, keyboard and ligatures are null while
 * that part is absent.
 */
#include "EditorViews/LayoutDetail.hpp"

#include "Editor/KeyboardLayoutLigatureRules.hpp"
#include "EditorViews/DrawnKeyboardFrame.hpp"
#include "EditorViews/EditorColor.hpp"
#include "EditorViews/LayoutKeyboard.hpp"
#include "EditorViews/LayoutToolbar.hpp"
#include "EditorViews/LigatureBox.hpp"
#include "EditorViews/Mouseover.hpp"
#include "EditorViews/SymbolIcon.hpp"
#include "EditorViews/TextStyle.hpp"
#include "EditorViews/UnreadableCustomLayout.hpp"
#include "EditorViews/VerticalScrollArea.hpp"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace velk {

namespace {

constexpr int verticalPadding = 10;
constexpr int picturePadding = 8;
constexpr double useHeight = 40;
constexpr double usePadding = 16;
constexpr double symbolSize = 14;
const QColor warningColor(255, 149, 0);

[[nodiscard]] QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

[[nodiscard]] bool isUnreadable(const ShownLayout& shown) {
    return shown.entry() != nullptr && shown.entry()->isUnreadable();
}

[[nodiscard]] QFont semibold(QFont font) {
    font.setWeight(QFont::DemiBold);
    return font;
}

// The colour is fixed in the pixmap, so a caller whose colour comes from the palette has to paint
// again when the palette changes.
void paintSymbol(QLabel& icon, const char* symbol, const QColor& colour) {
    icon.setPixmap(SymbolIcon::make(symbol, symbolSize, colour).pixmap(static_cast<int>(symbolSize)));
}

// A symbol and a text side by side, as one label; the symbol stands by the first line of the text.
[[nodiscard]] QWidget* labelled(QLabel* icon, QLabel* words, QWidget* parent) {
    auto* label = new QWidget(parent);
    auto* row = new QHBoxLayout(label);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    icon->setParent(label);
    // The height is one line of the words' font, so that font must be set before this call; set
    // later, it would leave the icon off the first line.
    icon->setFixedHeight(QFontMetrics(words->font()).height());
    icon->setAlignment(Qt::AlignCenter);
    row->addWidget(icon, 0, Qt::AlignTop);
    words->setParent(label);
    row->addWidget(words, 1, Qt::AlignTop);
    return label;
}

// "Use This Layout": white words on the accent colour in a capsule, which is all click area.
class UseButton final : public QAbstractButton {
public:
    explicit UseButton(QWidget* parent) : QAbstractButton(parent) {
        setText(tr("Use This Layout"));
        setFont(semibold(TextStyle::body()));
        setObjectName("layoutUse");
        mouseover(*this, tr("Type with this layout"));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
    }

    [[nodiscard]] QSize sizeHint() const override {
        // A text 110.3 wide gives 110.3 + 2 * 16 = 142.3, rounded up to 143 so that the last
        // letter is not cut.
        const double width = QFontMetricsF(font()).horizontalAdvance(text()) + 2 * usePadding;
        return {static_cast<int>(std::ceil(width)), static_cast<int>(useHeight)};
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath capsule;
        capsule.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        painter.fillPath(capsule, EditorColor::accent(palette(), isDown() ? 0.7 : 1));
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

}  // namespace

// The keyboard picture, padded inside the drawn keyboard frame whose border lies over it.
class LayoutDetail::PictureFrame final : public QWidget {
public:
    // The border is a child widget because a widget's own painting lies under its children, where
    // the picture would cover it.
    explicit PictureFrame(QWidget* parent) : QWidget(parent), border_(new Border(this)) {
        auto* padding = new QVBoxLayout(this);
        padding->setContentsMargins(picturePadding, picturePadding, picturePadding, picturePadding);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    void hold(QWidget* picture) {
        layout()->addWidget(picture);
        // A picture added later stacks above the border, so the border is lifted again.
        border_->raise();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawnKeyboardFrame::paintFill(painter, QRectF(rect()), palette());
    }
    void resizeEvent(QResizeEvent* /*event*/) override {
        border_->setGeometry(rect());
        border_->raise();
    }

private:
    class Border final : public QWidget {
    public:
        // The border covers the whole picture; without this attribute it would take the clicks
        // meant for the keyboard.
        explicit Border(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

    protected:
        void paintEvent(QPaintEvent* /*event*/) override {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            DrawnKeyboardFrame::paintBorder(painter, QRectF(rect()), palette());
        }
    };

    Border* border_;
};

LayoutDetail::LayoutDetail(ShownLayout shown, LayoutLibraryModel& layouts, LayoutsNavigation& navigation,
                           std::optional<DepictedDisplay> device, std::optional<LayoutEditing> editing, bool isNamed,
                           LayoutFileDialogs* dialogs, QWidget* parent)
    : QWidget(parent),
      shown_(std::move(shown)),
      layouts_(layouts),
      navigation_(navigation),
      device_(std::move(device)),
      editing_(std::move(editing)),
      isNamed_(isNamed),
      dialogs_(dialogs),
      scroll_(verticalScrollArea(*this)),
      refresh_(*this, [this] { refresh(); }) {
    scroll_->viewport()->installEventFilter(this);
    rebuild();
    refresh_.watch(layouts_);
    refresh_.watch(navigation_);
}

// The same id keeps the widgets and the chosen face and only refreshes; another id starts over
// with the tap face.
void LayoutDetail::showing(ShownLayout shown) {
    const bool isAnother = !(shown.id() == shown_.id());
    shown_ = std::move(shown);
    if (isAnother) {
        rebuild();
    } else {
        refresh();
    }
}

void LayoutDetail::rebuild() {
    // Everything of the last layout goes, with the face its picture showed.
    delete scroll_->takeWidget();
    // takeWidget() hands content_ to the caller, and deleting it deletes these four with it as its
    // descendants, so the pointers must be cleared before refresh() tests them.
    toolbar_ = nullptr;
    picture_ = nullptr;
    keyboard_ = nullptr;
    ligatures_ = nullptr;
    // Empty again, this makes the next refresh() count the contents as changed, and so make the
    // toolbar, the ligatures and the arrangement anew.
    drawnRecord_.reset();
    pictureDisplay_.reset();
    face_ = ShownFace::tap;

    content_ = new QWidget;
    content_->setAutoFillBackground(false);
    column_ = new QWidget(content_);
    title_ = new QLabel(column_);
    title_->setObjectName("layoutTitle");
    QFont bold = TextStyle::title2();
    bold.setWeight(QFont::Bold);
    title_->setFont(bold);
    title_->setWordWrap(true);
    title_->setTextFormat(Qt::PlainText);
    title_->setVisible(isNamed_);

    description_ = new QLabel(column_);
    description_->setObjectName("layoutDescription");
    description_->setTextFormat(Qt::RichText);
    description_->setWordWrap(true);
    description_->setFont(TextStyle::subheadline());
    summary_ = new QLabel;
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    summary_->setFont(TextStyle::subheadline());
    auto* warning = new QLabel;
    paintSymbol(*warning, "exclamationmark.triangle.fill", warningColor);
    unreadable_ = labelled(warning, summary_, column_);
    unreadable_->setObjectName("customLayoutUnreadable");

    controls_ = new QWidget(column_);
    auto* controls = new QHBoxLayout(controls_);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(8);
    auto* inUseWords = new QLabel(tr("In Use"));
    inUseWords->setFont(semibold(TextStyle::body()));
    inUseMark_ = new QLabel;
    paintSymbol(*inUseMark_, "checkmark", EditorColor::accent(palette()));
    inUse_ = labelled(inUseMark_, inUseWords, controls_);
    inUse_->setObjectName("layoutInUse");
    // The row keeps the height of the button the label stands in for.
    controls_->setMinimumHeight(static_cast<int>(useHeight));
    controls->addWidget(inUse_, 0, Qt::AlignVCenter);
    use_ = new UseButton(controls_);
    // shown_ is read at the click, so the button uses the layout shown then, even after showing()
    // has replaced the value.
    connect(use_, &QAbstractButton::clicked, this, [this] { layouts_.use(shown_); });
    controls->addWidget(use_);
    // updateToolbar() adds the toolbar after this stretch, which puts it at the far end of the
    // row.
    controls->addStretch(1);
    scroll_->setWidget(content_);
    refresh();
}

void LayoutDetail::refresh() {
    // Kept to tell below whether the arrangement changed; the new one is set first because the
    // keyboard and the ligatures read it.
    const auto arranged = arrangement_;
    arrangement_ =
        LayoutDetailArrangement::of({static_cast<double>(scroll_->viewport()->width()), static_cast<double>(height())},
                                    navigation_.size(), device_);
    updateWords();
    updateUseControl();
    // The layout's file changed, or this is its first drawing: what is made from its contents is made again.
    const auto record = shown_.entry() != nullptr ? shown_.entry()->record : std::nullopt;
    const bool contentChanged = !drawnRecord_ || *drawnRecord_ != record;
    drawnRecord_ = record;
    if (contentChanged) {
        updateToolbar();
        updateLigatures();
    }
    const bool hadPicture = picture_ != nullptr;
    updateKeyboard(contentChanged);
    // Laid out again only when a part came or went or the pane's arrangement changed.
    if (contentChanged || hadPicture != (picture_ != nullptr) || !(arranged == arrangement_)) {
        arrange();
    }
}

void LayoutDetail::updateWords() {
    title_->setText(text(shown_.name()));
    const bool unreadable = isUnreadable(shown_);
    unreadable_->setVisible(unreadable);
    if (unreadable) {
        summary_->setText(text(UnreadableCustomLayout::summary(*shown_.entry(), layouts_)));
        description_->hide();
        return;
    }
    const std::string description = shown_.description();
    const auto author = shown_.author();
    // With neither description nor author the label is hidden, so that it leaves no gap in the
    // column.
    description_->setVisible(!description.empty() || author);
    // Three runs: the description, two blanks only between it and an author, the author line dimmed.
    QString runs = text(description).toHtmlEscaped();
    // runs is rich text, so the texts from the layout are escaped there; plain holds the same
    // words without markup for the accessible name.
    QString plain = text(description);
    if (!description.empty() && author) {
        runs += "&nbsp;&nbsp;";
        plain += "  ";
    }
    if (author) {
        // Both values go into one arg() call, so a percent sign and digit in the author's name are
        // not taken for a place marker. HexArgb carries the colour's alpha.
        runs += QString("<span style=\"color: %1\">%2</span>")
                    .arg(EditorColor::secondary(palette()).name(QColor::HexArgb), text(*author).toHtmlEscaped());
        plain += text(*author);
    }
    description_->setText(runs);
    description_->setAccessibleName(plain);
}

// Both controls are hidden for an unreadable layout; otherwise exactly one of them shows.
void LayoutDetail::updateUseControl() {
    // A layout that cannot be read cannot be typed with.
    const bool readable = !isUnreadable(shown_);
    const bool inUse = shown_.id() == layouts_.inUse().id();
    inUse_->setVisible(readable && inUse);
    use_->setVisible(readable && !inUse);
}

void LayoutDetail::updateKeyboard(bool contentChanged) {
    const KeyboardLayout* layout = shown_.keyboardLayout();
    if (layout == nullptr) {
        // The keyboard is a child of the picture and goes with it, so both pointers are cleared.
        delete picture_;
        picture_ = nullptr;
        keyboard_ = nullptr;
        return;
    }
    // The frame's padding comes off both sides: 400 leaves 400 - 2 * 8 = 384.
    const double width = arrangement_.keyboardWidth - 2 * picturePadding;
    if (keyboard_ == nullptr) {
        picture_ = new PictureFrame(content_);
        // The new keyboard starts at the stored face, so a choice outlives a picture that is
        // deleted and made again for the same layout, until rebuild() sets it back to tap.
        keyboard_ = new LayoutKeyboard(*layout, arrangement_.display, width, face_, [this](ShownFace face) {
            face_ = face;
            keyboard_->showing(face);
        });
        picture_->hold(keyboard_);
        // A child made while its parent is already on screen stays hidden until it is shown.
        picture_->show();
    } else if (contentChanged || arrangement_.display != pictureDisplay_) {
        keyboard_->setKeyboard(*layout, arrangement_.display);
    }
    pictureDisplay_ = arrangement_.display;
    // A very narrow pane can make the width zero or negative: 10 - 16 = -6 becomes 1.
    keyboard_->setWidth(std::max(1.0, width));
}

void LayoutDetail::updateToolbar() {
    // Deleting a widget also takes it out of its layout, so the new toolbar gets the old one's
    // place at the end of the row.
    delete toolbar_;
    toolbar_ = nullptr;
    if (!editing_) {
        return;
    }
    toolbar_ = new LayoutToolbar(shown_, layouts_, navigation_, editing_->onEdit, dialogs_, controls_);
    controls_->layout()->addWidget(toolbar_);
    toolbar_->show();
}

// Makes the box anew from the rules; a layout without a keyboard or without rules leaves
// ligatures_ null, which arrange() reads as no box.
void LayoutDetail::updateLigatures() {
    delete ligatures_;
    ligatures_ = nullptr;
    const KeyboardLayout* layout = shown_.keyboardLayout();
    if (layout == nullptr) {
        return;
    }
    auto rules = ligatureRules(*layout);
    if (rules.empty()) {
        return;
    }
    ligatures_ = new LigatureBox(std::move(rules), arrangement_.largestLetterSize, content_);
    ligatures_->show();
}

// Builds both layouts anew, since a widget takes no second one while the first exists. Deleting a
// layout leaves the widgets in it alive, with their parents unchanged.
void LayoutDetail::arrange() {
    delete column_->layout();
    delete content_->layout();
    auto* words = new QVBoxLayout(column_);
    words->setContentsMargins(0, 0, 0, 0);
    words->setSpacing(static_cast<int>(arrangement_.spacing));
    for (QWidget* part : std::initializer_list<QWidget*>{title_, description_, unreadable_, controls_}) {
        words->addWidget(part);
    }
    // Rounded down to whole pixels, so that the column never exceeds its share: 331.7 becomes 331.
    column_->setFixedWidth(static_cast<int>(std::floor(arrangement_.textWidth)));
    if (ligatures_ != nullptr) {
        ligatures_->setFixedWidth(static_cast<int>(std::floor(arrangement_.ligaturesWidth)));
    }

    const int margin = static_cast<int>(arrangement_.margin);
    const int spacing = static_cast<int>(arrangement_.spacing);
    QBoxLayout* parts = nullptr;
    if (arrangement_.isSideBySide) {
        if (ligatures_ != nullptr) {
            // addWidget() moves the box from content_ into column_, under the words; the stacked
            // branch below moves it back to content_.
            words->addWidget(ligatures_);
        }
        parts = new QHBoxLayout(content_);
        parts->addWidget(column_, 0, Qt::AlignTop);
        if (picture_ != nullptr) {
            parts->addWidget(picture_, 0, Qt::AlignTop);
        }
    } else {
        parts = new QVBoxLayout(content_);
        parts->addWidget(column_, 0, Qt::AlignLeft);
        if (picture_ != nullptr) {
            parts->addWidget(picture_, 0, Qt::AlignLeft);
        }
        if (ligatures_ != nullptr) {
            parts->addWidget(ligatures_, 0, Qt::AlignLeft);
        }
    }
    parts->setContentsMargins(margin, verticalPadding, margin, verticalPadding);
    parts->setSpacing(spacing);
    // Takes the space left over, so that the parts stay together at the start.
    parts->addStretch(1);
}

void LayoutDetail::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The author's colour and the check mark's are the palette's of the moment.
    if (event->type() == QEvent::PaletteChange && inUseMark_ != nullptr) {
        paintSymbol(*inUseMark_, "checkmark", EditorColor::accent(palette()));
        // updateWords() writes the author's colour into the text itself, so the new colour shows
        // only after a refresh.
        refresh();
    }
}

void LayoutDetail::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Once the scroll area has taken the new size too.
    refresh_.schedule();
}

bool LayoutDetail::eventFilter(QObject* watched, QEvent* event) {
    // A scroll bar that comes or goes changes the width the parts have.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) {
        refresh_.schedule();
    }
    // The event is only observed here and still reaches the viewport.
    return QWidget::eventFilter(watched, event);
}

}  // namespace velk
