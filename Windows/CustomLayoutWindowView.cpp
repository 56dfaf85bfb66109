/*
 * Shows one piece of content at a time for the edited-layout handle: an editor, an explanation of
 * an unreadable file, a message, or nothing. Changes in the library model or the handle lead to
 * refresh(), which looks up the entry and compares it with what the present content was made for.
 * Content is rebuilt only when that differs, and every swap goes through replace(). The opening
 * and the key string remember what the content belongs to, so they must be updated together with
 * it.
 */
#include "Windows/CustomLayoutWindowView.hpp"

#include "Editor/CurlyQuoted.hpp"
#include "Editor/HardwareKeyboard.hpp"
#include "EditorViews/TextStyle.hpp"
#include "EditorViews/UnreadableCustomLayout.hpp"

#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include <utility>

namespace velk {

namespace {

constexpr int messageWidth = 480;
constexpr int messagePadding = 20;

// A whole-page message: its own height, 480 points wide at the leading edge, 20 points of padding around.
QWidget* messageFrame(QWidget* content) {
    auto* frame = new QWidget;
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(messagePadding, messagePadding, messagePadding, messagePadding);
    // With the padding on both sides the frame needs 480 + 2 × 20 = 520 points.
    content->setFixedWidth(messageWidth);
    layout->addWidget(content, 0, Qt::AlignLeft | Qt::AlignTop);
    return frame;
}

// Takes the keyboard focus when the page shows, so that no field of the editor starts editing by itself; it
// takes a click but is no stop of the Tab key.
class FocusAtRest final : public QWidget {
public:
    explicit FocusAtRest(QWidget* parent) : QWidget(parent) {
        setObjectName("focusAtRest");
        setFocusPolicy(Qt::ClickFocus);
        setFixedSize(0, 0);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        // Runs at each show, so coming back to the page also starts with no field being edited.
        setFocus(Qt::OtherFocusReason);
    }
};

// The editor with the resting focus behind it at its top-leading corner.
QWidget* withFocusAtRest(CustomLayoutEditorView* editor) {
    auto* page = new QWidget;
    // Owned by the page but left out of its layout, so it takes no room and stays at the corner.
    new FocusAtRest(page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor);
    editor->raise();
    return page;
}

}  // namespace

std::string CustomLayoutWindowView::goneMessage(const std::string& name) {
    return curlyQuoted(name) + " was renamed or deleted outside Velk Keys, so there is nothing to edit.";
}

CustomLayoutWindowView::CustomLayoutWindowView(LayoutLibraryModel& model, EditedLayout& edited,
                                               LayoutFileDialogs* fileDialogs, GlyphKeyTranslation typing,
                                               std::function<void()> dismiss, QWidget* parent)
    : QWidget(parent),
      model_(model),
      edited_(edited),
      fileDialogs_(fileDialogs),
      dismiss_(std::move(dismiss)),
      refresh_(*this, [this] { refresh(); }) {
    setObjectName("customLayoutWindow");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GlyphKeyTranslation::place(std::move(typing), *this);
    refresh_.watch(model_);
    refresh_.watch(edited_);
    // The first refresh runs directly, so the view has its content when the constructor returns.
    refresh();
}

// Cases are tried in order: no entry, unreadable entry, readable entry. Each returns early when
// the matching content is already up, which keeps unrelated library changes from rebuilding the
// page.
void CustomLayoutWindowView::refresh() {
    const std::optional<CustomLayoutLibrary::Entry> entry = edited_.entry(model_);
    if (!entry) {
        const std::optional<std::string>& name = edited_.name();
        // No name means the handle points at nothing, which leaves the page blank; a name without
        // an entry means the layout has gone.
        if (!name) {
            shownKey_.reset();
            replace(nullptr, Shown::nothing);
        } else if (shown_ != Shown::message || shownKey_ != name) {
            shownKey_ = name;
            auto* message = new QLabel(QString::fromStdString(goneMessage(*name)));
            message->setObjectName("customLayoutGone");
            message->setWordWrap(true);
            message->setFont(TextStyle::body());
            replace(messageFrame(message), Shown::message);
        }
        return;
    }
    if (entry->isUnreadable()) {
        // The key joins file name and bytes, so a changed file gets a new explanation. The null
        // character keeps the two apart: "ab" with "c" and "a" with "bc" give different keys.
        const std::string key = entry->fileName + '\0' + entry->record.value_or("");
        if (shown_ != Shown::unreadable || shownKey_ != key) {
            shownKey_ = key;
            replace(messageFrame(new UnreadableCustomLayout(*entry, model_)), Shown::unreadable);
        }
        return;
    }
    // The editor keeps its own session for as long as the opening lasts.
    if (shown_ == Shown::editor && shownOpening_ == edited_.opening()) {
        return;
    }
    // Also reached after an editor failed to open: the content is then a message, so the test
    // above does not hold and each later refresh tries again.
    shownKey_.reset();
    makeEditor(*entry);
}

void CustomLayoutWindowView::makeEditor(const CustomLayoutLibrary::Entry& entry) {
    // Optional so that the try block covers the opening alone and the editor can be moved into the
    // view afterwards.
    std::optional<CustomLayoutEditor> editor;
    try {
        editor = model_.editor(entry);
    } catch (const LayoutLibraryModel::ChangeError& error) {
        auto* message = new QLabel(QString::fromStdString(error.message()));
        message->setWordWrap(true);
        message->setFont(TextStyle::body());
        shownKey_ = entry.fileName;
        replace(messageFrame(message), Shown::message);
        return;
    }
    auto* view = new CustomLayoutEditorView(
        std::move(*editor), model_, std::nullopt, edited_.opening(), HardwareKeyboard::ofThisDevice(),
        [this](UserSettings::KeyboardLayout from) { edited_.startAgain(from, model_); }, [](const CustomLayout&) {},
        CustomLayoutEditorView::Environment{fileDialogs_, dismiss_});
    replace(withFocusAtRest(view), Shown::editor);
    // Set after replace(), which clears both the opening and the editor pointer.
    shownOpening_ = edited_.opening();
    editor_ = view;
}

void CustomLayoutWindowView::replace(QWidget* content, Shown shown) {
    if (content_) {
        // Hidden at once but deleted later, since the swap may be started from inside the old
        // content, whose code must still be able to return. A hidden widget takes no space in the
        // layout meanwhile.
        content_->hide();
        content_->deleteLater();
    }
    content_ = content;
    shown_ = shown;
    shownOpening_.reset();
    editor_ = nullptr;
    if (content != nullptr) {
        layout()->addWidget(content);
    }
}

}  // namespace velk
