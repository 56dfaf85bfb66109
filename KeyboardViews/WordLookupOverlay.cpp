/*
 * Keeps one optional lookup and makes the card and the overlay's visibility follow it. Changes
 * from the host and the overlay's own dismissal both go through show, which stores the lookup,
 * swaps or reuses the card and fades only when the overlay appears or disappears. The cards hold
 * closures that call back into the overlay, so a card can be replaced while its own click is still
 * being handled.
 */
#include "KeyboardViews/WordLookupOverlay.hpp"

#include "Keyboard/WordLookupActions.hpp"
#include "KeyboardViews/WordLookupPromptCard.hpp"
#include "KeyboardViews/WordLookupResultCard.hpp"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>
#include <utility>

namespace velk {

WordLookupOverlay::WordLookupOverlay(SetLookup setLookup, WordLookupResultLoad::Lookup dictionary, WordAction onAddWord,
                                     WordAction onRemoveWord, ViewEnvironment environment, QWidget* parent,
                                     WordLookupResultLoad::Background runInBackground)
    : QWidget(parent),
      setLookup_(std::move(setLookup)),
      dictionary_(std::move(dictionary)),
      runInBackground_(std::move(runInBackground)),
      onAddWord_(std::move(onAddWord)),
      onRemoveWord_(std::move(onRemoveWord)),
      environment_(environment) {
    setObjectName("wordLookupOverlay");
    setAccessibleName("wordLookupOverlay");
    setAttribute(Qt::WA_TranslucentBackground);
    // Hidden explicitly, so that showing the parent does not bring up an empty dimmed layer.
    QWidget::hide();
}

// Holds the keyboard state by reference, so the state must outlive the overlay. The two word
// actions start empty and are filled in below, where they share one actions object that lives as
// long as either closure.
WordLookupOverlay::WordLookupOverlay(KeyboardState& keyboardState, std::weak_ptr<TypingHost> host,
                                     WordLookupResultLoad::Lookup dictionary, ViewEnvironment environment,
                                     QWidget* parent)
    : WordLookupOverlay(
          [&keyboardState](std::optional<WordLookup> lookup) { keyboardState.setWordLookup(std::move(lookup)); },
          std::move(dictionary), {}, {}, environment, parent) {
    auto actions = std::make_shared<WordLookupActions>(keyboardState, std::move(host));
    onAddWord_ = [actions](const std::string& word) { actions->addWord(word); };
    onRemoveWord_ = [actions](const std::string& word) { actions->removeWord(word); };
    lookupChanges_ = keyboardState.wordLookupPublisher().subscribe(
        [this](const std::optional<WordLookup>& lookup) { show(lookup); });
    // Picks up a lookup set before the overlay existed; if it is already shown, show returns at
    // once.
    show(keyboardState.wordLookup());
}

void WordLookupOverlay::show(const std::optional<WordLookup>& lookup) {
    // A repeated value neither rebuilds the card nor restarts the fade.
    if (lookup == lookup_) return;
    // Read before lookup_ is overwritten. Going from one lookup straight to another swaps the card
    // without a fade.
    const bool wasShown = lookup_.has_value();
    lookup_ = lookup;
    replaceCard();
    if (lookup_.has_value() != wasShown) fade(lookup_.has_value());
}

// If writing none already led back to show, the second call finds lookup_ empty and does nothing.
void WordLookupOverlay::dismiss() {
    if (setLookup_) {
        setLookup_(std::nullopt);
    }
    // A host that keeps the lookup elsewhere may not hand the change back.
    show(std::nullopt);
}

void WordLookupOverlay::replaceCard() {
    // Null when there is no card or the card is a prompt, so those cases go on to build a new one.
    auto* result = qobject_cast<WordLookupResultCard*>(card_);
    if (lookup_ && lookup_->kind() == WordLookup::Kind::result && result != nullptr) {
        result->setWord(lookup_->word());  // the same card looks the new word up
        return;
    }
    if (card_ != nullptr) {
        // The card may be running the click that got here.
        card_->hide();
        // Deletion waits for the event loop, so a running closure and the word it captured last
        // until the click returns.
        card_->deleteLater();
        card_ = nullptr;
    }
    if (!lookup_) return;
    const std::string word = lookup_->word();
    switch (lookup_->kind()) {
        case WordLookup::Kind::result:
            card_ = new WordLookupResultCard(
                word, dictionary_, runInBackground_, [this] { dismiss(); }, environment_, this);
            break;
        case WordLookup::Kind::addToDictionary:
            card_ = WordLookupPromptCard::addToDictionary(
                        word,
                        [this, word] {
                            // The word is the closure's own copy, so it stays valid after the
                            // lookup is cleared.
                            if (onAddWord_) onAddWord_(word);
                            dismiss();
                        },
                        [this] { dismiss(); }, environment_)
                        .release();
            break;
        case WordLookup::Kind::userWord:
            card_ = WordLookupPromptCard::userWord(
                        word,
                        [this, word] {
                            if (onRemoveWord_) onRemoveWord_(word);
                            dismiss();
                        },
                        [this] { dismiss(); }, environment_)
                        .release();
            break;
    }
    // The prompt cards were released from their smart pointers, so this parent now owns them. A
    // child added to a visible parent stays hidden until shown, which leaves time to place it
    // first.
    card_->setParent(this);
    placeCard();
    card_->show();
}

void WordLookupOverlay::placeCard() {
    if (card_ == nullptr) return;
    // An overlay 1200 wide gets a card of 1056 at x 72; one 400 wide is filled from edge to edge.
    const int cardWidth = std::min(width(), maximumCardWidth);
    // The result card takes the height there is; the others only what they need.
    const bool fills = qobject_cast<WordLookupResultCard*>(card_) != nullptr;
    const int wanted = card_->hasHeightForWidth() ? card_->heightForWidth(cardWidth) : card_->sizeHint().height();
    const int cardHeight = fills ? height() : std::min(height(), wanted);
    card_->setGeometry((width() - cardWidth) / 2, (height() - cardHeight) / 2, cardWidth, cardHeight);
}

// On the way out the card is already hidden, so only the dimmed layer fades.
void WordLookupOverlay::fade(bool in) {
    if (environment_.reduceMotion) {
        setVisible(in);
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(in ? 0 : 1);
    // Qt deletes the effect set before, and with it the animation it owns, so an interrupted fade
    // does not reach its finished handler.
    setGraphicsEffect(effect);
    // Shown only once the effect stands at opacity 0, so the overlay does not flash. The class
    // name is needed because the overlay's own show hides the one without arguments.
    if (in) QWidget::show();
    auto* animation = new QPropertyAnimation(effect, "opacity", effect);
    animation->setDuration(fadeMilliseconds);
    animation->setEndValue(in ? 1.0 : 0.0);
    connect(animation, &QPropertyAnimation::finished, this, [this, in] {
        setGraphicsEffect(nullptr);
        // Hiding waits for the end of the fade, since a hidden widget would not show it.
        if (!in && !lookup_) QWidget::hide();
    });
    animation->start();
}

void WordLookupOverlay::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QColor dim = Qt::black;
    dim.setAlphaF(dimmingOpacity);
    painter.fillRect(rect(), dim);
}

// Accepting the press keeps it from going on to the parent widget.
void WordLookupOverlay::mousePressEvent(QMouseEvent* event) {
    // Presses on the card go to the card; what reaches here fell on the dimmed layer.
    event->accept();
    dismiss();
}

void WordLookupOverlay::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The card is placed by hand, not by a layout, so each resize has to centre and size it again.
    placeCard();
}

}  // namespace velk
