/*
 * Explains why a custom layout could not be loaded and offers what can still be done with it. The
 * stored load error is turned into a clause by reason(), which summary() sets into a full
 * sentence; the constructor keeps that sentence for both the label and the accessible name. A
 * click on Reset or Delete opens a question, and the change to the library model sits in the
 * callback given to that question. The two QPointers to the questions also serve as the record of
 * what is being asked.
 */
#include "EditorViews/UnreadableCustomLayout.hpp"

#include "Core/CustomLayouts/CustomLayout.hpp"
#include "Core/Definitions/LayoutMappingError.hpp"
#include "Editor/CurlyQuoted.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "Editor/ShownLayout.hpp"
#include "EditorViews/EditorColor.hpp"
#include "EditorViews/LayoutChangeAlert.hpp"
#include "EditorViews/LayoutQuestions.hpp"
#include "EditorViews/Mouseover.hpp"
#include "EditorViews/SymbolIcon.hpp"
#include "EditorViews/WrappingRowLayout.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Json.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>
#include <variant>

namespace velk {

namespace {

using Entry = CustomLayoutLibrary::Entry;
using LibraryError = CustomLayoutLibrary::LibraryError;

constexpr double warningSymbolSize = 16;

[[nodiscard]] QString text(std::string_view utf8) { return QString::fromStdString(std::string(utf8)); }

// Gives the unreadable part of an entry's content. An entry that holds anything else is a caller's
// mistake and ends in fatal(), not in an empty sentence.
[[nodiscard]] const Entry::Unreadable& unreadable(const Entry& entry) {
    const auto* content = std::get_if<Entry::Unreadable>(&entry.content);
    if (content == nullptr) {
        fatal("A readable custom layout was shown as one that cannot be read");
    }
    return *content;
}

[[nodiscard]] std::string layoutReason(const LayoutMappingError& error) {
    using Kind = LayoutMappingError::Kind;
    switch (error.kind()) {
        case Kind::unsupportedFormatVersion:
            // Only a later format is a newer version's; any other is worded as an exchange file's would be.
            if (error.formatVersion() > CustomLayout::formatVersion) {
                return "it was saved by a newer version of Velk Keys";
            }
            return "it is in format " + std::to_string(error.formatVersion()) +
                   ", which this version of Velk Keys does not read";
        case Kind::unknownTemplate:
            return "its template isn't in this version of Velk Keys";
        case Kind::unknownMobileGeometry:
            // An empty text means the error carries no layout name to quote, so the wording
            // differs.
            if (error.text().empty()) {
                return "it doesn't say which mobile layout it uses";
            }
            return "it uses the mobile layout " + curlyQuoted(error.text()) +
                   ", which isn't in this version of Velk Keys";
        default:
            return "its keys can't be laid out over its template";
    }
}

}  // namespace

// Gives only the clause, without a capital or a full stop, because summary() adds the words around
// it.
std::string UnreadableCustomLayout::reason(const std::exception_ptr& error) {
    // This test must come first: std::rethrow_exception needs a non-null pointer.
    if (!error) {
        return "its file can't be opened";
    }
    // An exception_ptr does not show its type, so the error is thrown again and sorted by the
    // handlers. The last handler takes whatever the others do not name, so no exception leaves
    // here.
    try {
        std::rethrow_exception(error);
    } catch (const LayoutMappingError& refused) {
        return layoutReason(refused);
    } catch (const json::DecodingError&) {
        return "its file is damaged";
    } catch (const LibraryError& refused) {
        if (refused.kind() == LibraryError::Kind::notFound) {
            return "its file is missing";
        }
        if (refused.kind() == LibraryError::Kind::unreadableFileName) {
            return "its file's name isn't one Velk Keys gives a layout";
        }
        return "its file can't be opened";
    } catch (...) {
        return "its file can't be opened";
    }
}

// Builds the sentence piece by piece. A layout named Mine, copied from a template shown as French,
// with a damaged file gives: “Mine”, copied from French, can't be read, as its file is damaged.
std::string UnreadableCustomLayout::summary(const Entry& entry, const LayoutLibraryModel& layouts) {
    const auto& content = unreadable(entry);
    std::string sentence = curlyQuoted(ShownLayout::custom(entry).name());
    if (content.identity) {
        // When the identity names no template known here, the base name stored with it is shown
        // instead. An entry without an identity skips the whole clause, its commas included.
        const auto base = content.identity->base();
        sentence += ", copied from " + (base ? std::string(displayName(*base)) : content.identity->baseName) + ",";
    }
    sentence += " can't be read, as " + reason(content.error) + ".";
    // A selected custom layout that does not load is typed as the declared default layout, never as the
    // stored setting, which names the custom layout itself.
    if (entry.name && layouts.selection() == LayoutChoice::custom(*entry.name)) {
        sentence +=
            " The keyboard types " + std::string(displayName(UserSettings::defaultKeyboardLayout())) + " instead.";
    }
    return sentence;
}

// The entry is moved into entry_ first, and name_ and summary_ are then worked out from entry_,
// not from the emptied parameter. This relies on the order in which the header declares the
// members.
UnreadableCustomLayout::UnreadableCustomLayout(Entry entry, LayoutLibraryModel& layouts, QWidget* parent)
    : QWidget(parent),
      entry_(std::move(entry)),
      layouts_(layouts),
      name_(ShownLayout::custom(entry_).name()),
      summary_(summary(entry_, layouts_)) {
    setObjectName("customLayoutUnreadable");
    setAccessibleName(QString::fromStdString(summary_));

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);

    auto* label = new QHBoxLayout;
    label->setSpacing(8);
    auto* icon = new QLabel(this);
    icon->setPixmap(SymbolIcon::make("exclamationmark.triangle.fill", warningSymbolSize, EditorColor::orange(palette()))
                        .pixmap(static_cast<int>(warningSymbolSize)));
    icon->setAlignment(Qt::AlignTop);
    label->addWidget(icon, 0, Qt::AlignTop);
    auto* sentence = new QLabel(QString::fromStdString(summary_), this);
    sentence->setObjectName("customLayoutUnreadableSummary");
    sentence->setWordWrap(true);
    // The sentence contains the layout's own name, which a QLabel could otherwise take for rich
    // text if it held markup.
    sentence->setTextFormat(Qt::PlainText);
    label->addWidget(sentence, 1);
    stack->addLayout(label);

    auto* buttons = new WrappingRowLayout(WrappingRow{.spacing = 12, .lineSpacing = 8});
    // Without a resettable identity there is no Reset button and reset_ stays null, which
    // colorButtons() checks for.
    if (const auto identity = entry_.resettable()) {
        // The base is dereferenced unchecked, so this relies on resettable() giving only
        // identities whose base is known.
        const auto base = *identity->base();
        const QString baseName = text(displayName(base));
        auto* reset = new QPushButton(tr("Reset to %1").arg(baseName), this);
        reset->setObjectName("customLayoutReset");
        reset->setAccessibleName(reset->text());
        reset_ = reset;
        mouseoverBesideItsWords(*reset, tr("Replace this layout with a fresh copy of %1").arg(baseName));
        // The base is captured by value, since the click comes long after this local is gone.
        connect(reset, &QPushButton::clicked, this, [this, base] { askToReset(base); });
        buttons->addWidget(reset);
    }
    auto* remove = new QPushButton(tr("Delete"), this);
    remove->setObjectName("customLayoutDelete");
    remove->setAccessibleName(remove->text());
    mouseoverBesideItsWords(*remove, tr("Delete this layout"));
    delete_ = remove;
    connect(remove, &QPushButton::clicked, this, [this] { askToDelete(); });
    buttons->addWidget(remove);
    stack->addLayout(buttons);
    // Must follow the making of Delete, as colorButtons() uses delete_ without a null check.
    colorButtons();
}

void UnreadableCustomLayout::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The button colours are derived from this view's palette, so they are worked out again when
    // it changes. Setting the buttons' own palettes does not send this event back to the view.
    if (event->type() == QEvent::PaletteChange) {
        colorButtons();
    }
}

void UnreadableCustomLayout::colorButtons() {
    // Reset is the prominent choice, on the accent colour; Delete's words are red, as destructive ones are.
    if (reset_ != nullptr) {
        QPalette prominent = reset_->palette();
        prominent.setColor(QPalette::Button, EditorColor::accent(palette()));
        prominent.setColor(QPalette::ButtonText, Qt::white);
        reset_->setPalette(prominent);
    }
    QPalette destructive = delete_->palette();
    destructive.setColor(QPalette::ButtonText, EditorColor::red(palette()));
    delete_->setPalette(destructive);
}

// Opens at most one reset question at a time: a second click while the box exists does nothing.
// The QPointer becomes null when the box is destroyed, and the button then works again.
void UnreadableCustomLayout::askToReset(UserSettings::KeyboardLayout to) {
    if (isAskingToReset()) {
        return;
    }
    // The message names the layout by name_, kept since construction, and the reset acts on this
    // view's own copy of the entry.
    resetQuestion_ = LayoutQuestions::resetQuestion(*this, entry_, to, [this] {
        LayoutChangeAlert::attempt(*this, curlyQuoted(name_) + " could not be reset",
                                   [this] { layouts_.reset(entry_); });
    });
}

// Guarded like askToReset(), but by its own pointer, so an open reset question does not block this
// one here.
void UnreadableCustomLayout::askToDelete() {
    if (isAskingToDelete()) {
        return;
    }
    deleteQuestion_ = LayoutQuestions::deleteQuestion(*this, entry_, [this] {
        LayoutChangeAlert::attempt(*this, curlyQuoted(name_) + " could not be deleted",
                                   [this] { layouts_.remove(entry_); });
    });
}

}  // namespace velk
