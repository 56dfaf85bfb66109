/*
 * Shows the state of a dictionary lookup in a card and swaps the whole content widget when that
 * state changes. The constructor and setWord start a load; its changes come back through a
 * subscription to showState, which deletes the old widget and builds the one for the new state.
 * The close button lies outside the layout, so it is placed by hand after each swap and each
 * resize. Pressing it only calls the handler given; the card does not close itself.
 */
#include "KeyboardViews/WordLookupResultCard.hpp"

#include "KeyboardViews/SymbolImage.hpp"
#include "KeyboardViews/WordLookupEntriesView.hpp"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QProgressBar>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace velk {

namespace {

constexpr double closeSymbolSize = 22;
// The close button reaches into the card's inner margin, so it sits over the corner of the content.
constexpr int closeButtonOutset = 8;

}  // namespace

// An empty runInBackground selects the load's one-argument constructor. stateChanges_ is declared
// after load_, so it is destroyed before the load it listens to.
WordLookupResultCard::WordLookupResultCard(std::string word, WordLookupResultLoad::Lookup dictionary,
                                           WordLookupResultLoad::Background runInBackground,
                                           std::function<void()> onClose, ViewEnvironment environment, QWidget* parent)
    : WordLookupCardFrame(environment, parent),
      word_(std::move(word)),
      onClose_(std::move(onClose)),
      load_(runInBackground ? std::make_unique<WordLookupResultLoad>(std::move(dictionary), std::move(runInBackground))
                            : std::make_unique<WordLookupResultLoad>(std::move(dictionary))),
      stack_(new QVBoxLayout(this)),
      close_(new QToolButton(this)) {
    setObjectName("wordLookupResultCard");
    setAccessibleName("wordLookupResultCard");
    stack_->setContentsMargins(contentInset, contentInset, contentInset, contentInset);

    close_->setObjectName("Close");
    close_->setAccessibleName("Close");
    close_->setAutoRaise(true);
    close_->setFocusPolicy(Qt::NoFocus);
    close_->setStyleSheet("QToolButton { border: none; background: transparent; }");
    if (const auto symbol = SymbolImage::make("xmark.circle.fill", closeSymbolSize)) {
        // The picture is drawn for the screen's pixel ratio, while the icon size below comes from
        // the symbol's own width and height.
        const QPixmap pixmap = QPixmap::fromImage(symbol->tinted(secondary(environment.isDark), devicePixelRatioF()));
        close_->setIcon(pixmap);
        close_->setIconSize(QSize(qRound(symbol->width()), qRound(symbol->height())));
    } else {
        close_->setText("×");
    }
    connect(close_, &QToolButton::clicked, this, [this] {
        if (onClose_) onClose_();
    });

    // The subscription stands before the load starts, so the changes the lookup makes reach
    // showState. The direct call draws the state held before that, which gives content_ its first
    // widget.
    stateChanges_ =
        load_->statePublisher().subscribe([this](const WordLookupResultLoad::State& state) { showState(state); });
    showState(load_->state());
    load_->load(word_);
}

void WordLookupResultCard::setWord(std::string word) {
    // The same word starts no new load, even when its last lookup failed.
    if (word == word_) return;
    word_ = std::move(word);
    load_->load(word_);
}

void WordLookupResultCard::showState(const WordLookupResultLoad::State& state) {
    if (content_ != nullptr) {
        // Only the load changes the state, never a press inside the content, so it can go at once.
        delete content_;
    }
    const bool dark = environment().isDark;
    const auto note = [&](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName("wordLookupNote");
        label->setFont(calloutFont());
        label->setStyleSheet("color: " + secondary(dark).name(QColor::HexArgb));
        label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        return label;
    };
    if (std::holds_alternative<WordLookupResultLoad::Loading>(state)) {
        auto* progress = new QProgressBar(this);
        progress->setObjectName("wordLookupProgress");
        // A range from 0 to 0 turns the bar into a busy indicator that shows no amount of
        // progress.
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setMaximumWidth(160);
        content_ = progress;
        stack_->addWidget(content_, 0, Qt::AlignHCenter | Qt::AlignTop);
    } else if (std::holds_alternative<WordLookupResultLoad::Failed>(state)) {
        content_ = note("Dictionary unavailable");
        stack_->addWidget(content_);
    } else if (const auto& entries = std::get<WordLookupResultLoad::Entries>(state); entries.empty()) {
        content_ = note("Not in dictionary");
        stack_->addWidget(content_);
    } else {
        // The entries declared in the condition above are still in scope here, and are known not
        // to be empty.
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName("wordLookupScroll");
        scroll->setFrameShape(QFrame::NoFrame);
        // The entries follow the viewport's width and, with the horizontal bar off, scroll only up
        // and down.
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The viewport fills with the card's own background rather than the window's.
        QPalette palette = scroll->viewport()->palette();
        palette.setColor(QPalette::Window, background(environment().isDark));
        scroll->viewport()->setPalette(palette);
        scroll->viewport()->setAutoFillBackground(true);
        auto* view = new WordLookupEntriesView(entries, environment());
        view->setAutoFillBackground(false);
        // The scroll area takes ownership of the view, so deleting content_ at the next state
        // removes the entries with it.
        scroll->setWidget(view);
        content_ = scroll;
        stack_->addWidget(content_);
    }
    placeCloseButton();
}

void WordLookupResultCard::resizeEvent(QResizeEvent* event) {
    WordLookupCardFrame::resizeEvent(event);
    placeCloseButton();
}

void WordLookupResultCard::placeCloseButton() {
    // The position depends on the button's width, so the size is settled first. In a card 300 wide
    // with an inset of 16, a button 26 wide goes to x = 300 - 16 - 26 + 8 = 266 and y = 16 - 8 =
    // 8, leaving 8 free above it and to its right.
    close_->adjustSize();
    close_->move(width() - contentInset - close_->width() + closeButtonOutset, contentInset - closeButtonOutset);
    // Content made after the button is stacked above it, so the button is raised again to stay
    // visible and pressable.
    close_->raise();
}

}  // namespace velk
