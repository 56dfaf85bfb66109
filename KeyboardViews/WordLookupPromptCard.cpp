/*
 * Builds small cards that put one question about a word above a centred row of two buttons. The
 * two factories differ in wording, font and the choices they hand to build, which lays out the
 * labels and has button make each push button. An action travels inside its choice into the click
 * handler, so the card keeps no field for it. Colours are fixed while the card is built, from the
 * environment's dark flag at that moment.
 */
#include "KeyboardViews/WordLookupPromptCard.hpp"

#include "KeyboardViews/TessalineFont.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace velk {

namespace {

constexpr int stackSpacing = 16;
constexpr int textSpacing = 4;
constexpr int buttonSpacing = 12;

// The alpha has to be part of the name, or the style sheet would paint a translucent colour
// opaque: an alpha of 0.15 comes out as the leading 26 in #26rrggbb.
QString colorName(const QColor& color) { return color.name(QColor::HexArgb); }

}  // namespace

WordLookupPromptCard::WordLookupPromptCard(ViewEnvironment environment, const QString& name)
    : WordLookupCardFrame(environment) {
    setObjectName(name);
    setAccessibleName(name);
}

std::unique_ptr<WordLookupPromptCard> WordLookupPromptCard::addToDictionary(const std::string& word, Action onAdd,
                                                                            Action onCancel,
                                                                            ViewEnvironment environment) {
    // The constructor is private, so std::make_unique could not call it. The card is given no
    // parent here and belongs to the returned pointer.
    std::unique_ptr<WordLookupPromptCard> card(new WordLookupPromptCard(environment, "addToDictionaryCard"));
    // The empty note makes build leave out the second label.
    card->build("Add “" + QString::fromStdString(word) + "” to your dictionary?", TessalineFont::font(19), {},
                {tr("Cancel"), Emphasis::plain, std::move(onCancel)},
                {tr("Add"), Emphasis::prominent, std::move(onAdd)});
    return card;
}

std::unique_ptr<WordLookupPromptCard> WordLookupPromptCard::userWord(const std::string& word, Action onRemove,
                                                                     Action onClose, ViewEnvironment environment) {
    std::unique_ptr<WordLookupPromptCard> card(new WordLookupPromptCard(environment, "userWordCard"));
    QFont font = TessalineFont::font(19);
    font.setBold(true);
    // The buttons run in the opposite order to the parameters: Close comes first, Remove second.
    card->build(QString::fromStdString(word), font, "Custom dictionary entry",
                {tr("Close"), Emphasis::plain, std::move(onClose)},
                {tr("Remove"), Emphasis::destructive, std::move(onRemove)});
    return card;
}

void WordLookupPromptCard::build(const QString& question, const QFont& questionFont, const QString& note, Choice first,
                                 Choice second) {
    const bool dark = environment().isDark;
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(contentInset, contentInset, contentInset, contentInset);
    stack->setSpacing(stackSpacing);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(textSpacing);
    auto* questionLabel = new QLabel(question, this);
    questionLabel->setObjectName("wordLookupQuestion");
    questionLabel->setFont(questionFont);
    questionLabel->setAlignment(Qt::AlignHCenter);
    questionLabel->setWordWrap(true);
    questionLabel->setStyleSheet("color: " + colorName(primary(dark)));
    texts->addWidget(questionLabel);
    if (!note.isEmpty()) {
        auto* noteLabel = new QLabel(note, this);
        noteLabel->setObjectName("wordLookupNote");
        noteLabel->setFont(calloutFont());
        noteLabel->setAlignment(Qt::AlignHCenter);
        noteLabel->setStyleSheet("color: " + colorName(secondary(dark)));
        texts->addWidget(noteLabel);
    }
    stack->addLayout(texts);

    auto* row = new QHBoxLayout;
    row->setSpacing(buttonSpacing);
    // The stretches on both sides of the buttons keep them centred instead of spread over the
    // card's width.
    row->addStretch();
    row->addWidget(button(std::move(first)));
    row->addWidget(button(std::move(second)));
    row->addStretch();
    stack->addLayout(row);
}

QPushButton* WordLookupPromptCard::button(Choice choice) {
    const bool dark = environment().isDark;
    auto* pushButton = new QPushButton(choice.title, this);
    pushButton->setObjectName(choice.title);
    pushButton->setAccessibleName(choice.title);
    pushButton->setFocusPolicy(Qt::NoFocus);  // the keyboard's windows never take focus
    const QColor accent = choice.emphasis == Emphasis::destructive ? QColor::fromRgbF(1.0, 0.23, 0.19) : tint(dark);
    QColor wash = accent;
    wash.setAlphaF(0.15);
    // A plain choice gets tinted text on a 15 percent wash of the same tint. The other two get
    // white text on the solid accent, which is red for a destructive choice and the tint for a
    // prominent one.
    const bool filled = choice.emphasis != Emphasis::plain;
    pushButton->setStyleSheet(QString("QPushButton { background: %1; color: %2; border: none; border-radius: 6px;"
                                      " padding: 6px 14px; }")
                                  .arg(colorName(filled ? accent : wash), colorName(filled ? Qt::white : accent)));
    connect(pushButton, &QPushButton::clicked, this, [action = std::move(choice.action)] {
        // Calling an empty std::function throws, so a choice without an action does nothing when
        // pressed.
        if (action) action();
    });
    return pushButton;
}

}  // namespace velk
