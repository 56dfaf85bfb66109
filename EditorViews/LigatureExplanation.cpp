/*
 * The text is built once, from the rules given at construction, and set in a word-wrapping label
 * that the scroll area holds and stretches to its own width.
 */
#include "EditorViews/LigatureExplanation.hpp"

#include "EditorViews/LigatureExample.hpp"
#include "EditorViews/TextStyle.hpp"

#include <QLabel>

namespace velk {

LigatureExplanation::LigatureExplanation(const std::vector<LigatureRule>& rules, QWidget* parent)
    : QScrollArea(parent), text_(new QLabel(QString::fromStdString(LigatureExample::explanation(rules)))) {
    text_->setObjectName("layoutLigaturesExplanation");
    text_->setAccessibleName("layoutLigaturesExplanation");
    text_->setFont(TextStyle::body());
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    text_->setContentsMargins(padding, padding, padding, padding);
    // Shown as built: the rule's glyphs are data, not words to translate.
    text_->setTextFormat(Qt::PlainText);
    setWidget(text_);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// Wrapped text has no fixed height, so the label is asked how tall it gets at the ideal width,
// padding included.
QSize LigatureExplanation::sizeHint() const { return {idealWidth, text_->heightForWidth(idealWidth)}; }

}  // namespace velk
