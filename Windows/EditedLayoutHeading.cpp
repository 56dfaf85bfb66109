/*
 * Keeps two one-line labels in step with the edited layout. refresh() reads the entry through the
 * handle and stores the full title and description, and fitLines() cuts those stored texts to the
 * present width. A refresh and a resize both end in fitLines(), so the labels hold shortened
 * copies while the members keep the whole text.
 */
#include "Windows/EditedLayoutHeading.hpp"

#include "EditorViews/EditorColor.hpp"
#include "EditorViews/TextStyle.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace velk {

EditedLayoutHeading::EditedLayoutHeading(const LayoutLibraryModel& model, const EditedLayout& edited, QWidget* parent)
    : QWidget(parent),
      model_(model),
      edited_(edited),
      titleLabel_(new QLabel(this)),
      descriptionLabel_(new QLabel(this)),
      refresh_(*this, [this] { refresh(); }) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    titleLabel_->setObjectName("layoutEditorSummary");
    titleLabel_->setFont(TextStyle::headline());
    descriptionLabel_->setObjectName("layoutEditorSummaryDescription");
    descriptionLabel_->setFont(TextStyle::subheadline());
    colorDescription();
    for (QLabel* label : {titleLabel_, descriptionLabel_}) {
        // Names and descriptions are user text, so anything that looks like markup is shown as
        // typed.
        label->setTextFormat(Qt::PlainText);
        // An ignored width keeps a long name from forcing a minimum width on the heading.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        layout->addWidget(label);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    refresh_.watch(model_);
    refresh_.watch(edited_);
    refresh();
}

void EditedLayoutHeading::refresh() {
    const std::optional<CustomLayoutLibrary::Entry> entry = edited_.entry(model_);
    // The pointer leads into the local entry and is used only while that lives. It is null for a
    // missing entry.
    const CustomLayout* layout = entry ? entry->layout() : nullptr;
    if (layout != nullptr) {
        title_ = layout->displayName.empty() ? tr("Unnamed") : QString::fromStdString(layout->displayName);
        description_ = QString::fromStdString(layout->description);
    } else {
        title_ = QString::fromStdString(edited_.name().value_or(""));
        description_.clear();
    }
    // The labels may show cut text, so assistive tools get the full one.
    titleLabel_->setAccessibleName(title_);
    descriptionLabel_->setAccessibleName(description_);
    descriptionLabel_->setToolTip(description_);
    descriptionLabel_->setVisible(!description_.isEmpty());
    fitLines();
}

void EditedLayoutHeading::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The color is derived from the palette, so it is worked out again when that changes, as on a
    // switch to dark mode.
    if (event->type() == QEvent::PaletteChange) {
        colorDescription();
    }
}

void EditedLayoutHeading::colorDescription() {
    QPalette secondary = palette();
    secondary.setColor(QPalette::WindowText, EditorColor::secondary(palette()));
    descriptionLabel_->setPalette(secondary);
}

void EditedLayoutHeading::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitLines();
}

void EditedLayoutHeading::fitLines() {
    for (const auto& [label, text] : {std::pair{titleLabel_, &title_}, std::pair{descriptionLabel_, &description_}}) {
        // Cutting starts from the stored text, so widening the heading brings back what was cut.
        label->setText(QFontMetrics(label->font()).elidedText(*text, Qt::ElideRight, std::max(width(), 1)));
    }
}

}  // namespace velk
