#include "EditorViews/LayoutSettingsView.hpp"

#include "EditorViews/EditorColor.hpp"
#include "EditorViews/TextStyle.hpp"
#include "KeyboardViews/SymbolImage.hpp"

#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velk {
namespace {

struct Row {
    const char* title;
    bool isMultiline;
    const char* identifier;
};

constexpr std::array<Row, 5> rows{{
    {QT_TRANSLATE_NOOP("LayoutSettingsView", "Name"), false, "layoutEditorName"},
    {QT_TRANSLATE_NOOP("LayoutSettingsView", "Shavian Name"), false, "layoutEditorShavianName"},
    {QT_TRANSLATE_NOOP("LayoutSettingsView", "Description"), true, "layoutEditorDescription"},
    {QT_TRANSLATE_NOOP("LayoutSettingsView", "Shavian Description"), true, "layoutEditorShavianDescription"},
    {QT_TRANSLATE_NOOP("LayoutSettingsView", "Author"), false, "layoutEditorAuthor"},
}};

constexpr int leastLines = 2;
constexpr int mostLines = 5;
constexpr double footerIconSize = 12;

bool isBlank(const std::string& text) { return text.find_first_not_of(" \t\n\r\v\f") == std::string::npos; }

// A change of focus that leaves the form's field the focus of its window: a menu, or another window.
bool leavesFieldFocused(const QFocusEvent& event) {
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

}  // namespace

LayoutSettingsView::LayoutSettingsView(SessionBinding session, QWidget* parent)
    : QWidget(parent), session_(std::move(session)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* section = new QFormLayout;
    section->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    section->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Row& row = rows[index];
        const auto field = static_cast<Field>(index);
        QWidget* edit = nullptr;
        if (row.isMultiline) {
            auto* lines = new QPlainTextEdit(this);
            lines->setTabChangesFocus(true);
            lines->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            connect(lines, &QPlainTextEdit::textChanged, this, [this, lines, field] {
                fitHeight(*lines);
                if (!refreshing_) write(field, lines->toPlainText().toStdString());
            });
            edit = lines;
        } else {
            auto* line = new QLineEdit(this);
            connect(line, &QLineEdit::textEdited, this,
                    [this, field](const QString& text) { write(field, text.toStdString()); });
            connect(line, &QLineEdit::returnPressed, this, &LayoutSettingsView::commit);
            edit = line;
        }
        edit->setObjectName(row.identifier);
        edit->setAccessibleName(tr(row.title));
        edit->installEventFilter(this);
        fields_[index] = edit;
        section->addRow(tr(row.title), edit);
    }
    column->addLayout(section);

    auto* footer = new QHBoxLayout;
    footer->setSpacing(4);
    footerIcon_ = new QLabel(this);
    footer_ = new QLabel(this);
    footer_->setWordWrap(true);
    footer_->setFont(TextStyle::footnote());
    footer_->setObjectName("layoutEditorSettingsFooter");
    footer->addWidget(footerIcon_, 0, Qt::AlignTop);
    footer->addWidget(footer_, 1);
    column->addLayout(footer);
    column->addStretch(1);
    refresh();
}

void LayoutSettingsView::refresh() {
    const LayoutEditingSession& session = session_.read();
    const std::array<const std::string*, fieldCount> texts{&session.displayName(), &session.shavianDisplayName(),
                                                           &session.description(), &session.shavianDescription(),
                                                           &session.author()};
    refreshing_ = true;
    for (std::size_t index = 0; index < fieldCount; ++index) {
        const QString text = QString::fromStdString(*texts[index]);
        if (auto* line = qobject_cast<QLineEdit*>(fields_[index])) {
            if (line->text() != text) line->setText(text);
        } else if (auto* lines = qobject_cast<QPlainTextEdit*>(fields_[index])) {
            if (lines->toPlainText() != text) lines->setPlainText(text);
            fitHeight(*lines);
        }
    }
    refreshing_ = false;

    const auto& refusal = session.refusal();
    QPalette footerColours = palette();
    if (refusal && refusal->isAboutName()) {
        const QColor red = EditorColor::red(palette());
        footerColours.setColor(QPalette::WindowText, red);
        footer_->setText(QString::fromStdString(refusal->message));
        const auto icon = SymbolImage::make("exclamationmark.triangle.fill", footerIconSize);
        footerIcon_->setPixmap(icon ? QPixmap::fromImage(icon->tinted(red, devicePixelRatioF())) : QPixmap());
    } else {
        footer_->setText(isBlank(session.displayName()) && !session.savesEachChange()
                             ? tr("The layout needs a name before it can be saved.")
                             : QString());
        footerIcon_->setPixmap(QPixmap());
        footerColours.setColor(QPalette::WindowText, EditorColor::secondary(palette()));
    }
    footer_->setPalette(footerColours);
    footer_->setVisible(!footer_->text().isEmpty());
    footerIcon_->setVisible(!footerIcon_->pixmap().isNull() && footer_->isVisible());
}

void LayoutSettingsView::write(Field field, std::string text) {
    session_.apply([&](LayoutEditingSession& session) {
        switch (field) {
            case Field::name:
                session.setDisplayName(std::move(text));
                break;
            case Field::shavianName:
                session.setShavianDisplayName(std::move(text));
                break;
            case Field::description:
                session.setDescription(std::move(text));
                break;
            case Field::shavianDescription:
                session.setShavianDescription(std::move(text));
                break;
            case Field::author:
                session.setAuthor(std::move(text));
                break;
        }
    });
}

void LayoutSettingsView::commit() {
    session_.apply([](LayoutEditingSession& session) { session.commitDetails(); });
}

void LayoutSettingsView::fitHeight(QPlainTextEdit& edit) const {
    const double lineHeight = edit.fontMetrics().lineSpacing();
    const int lines =
        std::clamp(static_cast<int>(std::lround(edit.document()->documentLayout()->documentSize().height())),
                   leastLines, mostLines);
    const QMargins margins = edit.contentsMargins();
    const int frame = static_cast<int>(2 * edit.document()->documentMargin()) + margins.top() + margins.bottom();
    edit.setFixedHeight(static_cast<int>(std::ceil(lines * lineHeight)) + frame);
}

std::optional<LayoutSettingsView::Field> LayoutSettingsView::fieldOf(const QObject* widget) const {
    for (std::size_t index = 0; index < fieldCount; ++index) {
        if (fields_[index] == widget) return static_cast<Field>(index);
    }
    return std::nullopt;
}

bool LayoutSettingsView::eventFilter(QObject* watched, QEvent* event) {
    const auto field = fieldOf(watched);
    if (!field) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::FocusIn:
            if (!leavesFieldFocused(static_cast<QFocusEvent&>(*event))) editedField_ = field;
            break;
        case QEvent::FocusOut:
            // The focus moves to another field or out of the form: what was typed is committed.
            if (!leavesFieldFocused(static_cast<QFocusEvent&>(*event)) && editedField_) {
                editedField_.reset();
                commit();
            }
            break;
        case QEvent::KeyPress: {
            // Return submits a description too; with Shift or Alt it starts a new line.
            auto& key = static_cast<QKeyEvent&>(*event);
            auto* lines = qobject_cast<QPlainTextEdit*>(watched);
            if (lines != nullptr && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
                if (key.modifiers() & (Qt::ShiftModifier | Qt::AltModifier)) {
                    lines->insertPlainText("\n");
                } else {
                    commit();
                }
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void LayoutSettingsView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    commit();
}

}  // namespace velk
