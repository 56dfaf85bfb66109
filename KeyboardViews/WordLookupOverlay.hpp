// The card about a held word suggestion laid over the keyboard on a dimmed layer: the word's dictionary
// entries, the offer to add a typed word, or the offer to remove a user word. It shows what its lookup
// holds and dismisses by writing none back; a press on the dimmed layer dismisses too. Main thread only.
#pragma once

#include "Keyboard/KeyboardState.hpp"
#include "Keyboard/TypingHost.hpp"
#include "Keyboard/WordLookup.hpp"
#include "Keyboard/WordLookupResultLoad.hpp"
#include "KeyboardViews/ViewEnvironment.hpp"
#include "Platform/Foundation/Observable.hpp"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velk {

class WordLookupOverlay : public QWidget {
    Q_OBJECT

public:
    using WordAction = std::function<void(const std::string& word)>;
    // Where the overlay writes the lookup it shows next: none to dismiss.
    using SetLookup = std::function<void(std::optional<WordLookup>)>;

    static constexpr int maximumCardWidth = 1056;
    static constexpr double dimmingOpacity = 0.3;
    static constexpr int fadeMilliseconds = 200;

    // For hosts that keep the lookup elsewhere: they pass each new value to show().
    WordLookupOverlay(SetLookup setLookup, WordLookupResultLoad::Lookup dictionary, WordAction onAddWord,
                      WordAction onRemoveWord, ViewEnvironment environment, QWidget* parent = nullptr,
                      WordLookupResultLoad::Background runInBackground = {});
    // Follows and dismisses the keyboard state's lookup; Add and Remove change its user dictionary and
    // refresh the host's suggestions.
    WordLookupOverlay(KeyboardState& keyboardState, std::weak_ptr<TypingHost> host,
                      WordLookupResultLoad::Lookup dictionary, ViewEnvironment environment, QWidget* parent = nullptr);

    // Shows the card for the lookup, or nothing for none.
    void show(const std::optional<WordLookup>& lookup);
    [[nodiscard]] const std::optional<WordLookup>& lookup() const { return lookup_; }
    [[nodiscard]] QWidget* card() const { return card_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void dismiss();
    void replaceCard();
    void placeCard();
    // Fades the whole overlay in or out; without motion it jumps.
    void fade(bool in);

    SetLookup setLookup_;
    WordLookupResultLoad::Lookup dictionary_;
    WordLookupResultLoad::Background runInBackground_;
    WordAction onAddWord_;
    WordAction onRemoveWord_;
    ViewEnvironment environment_;
    std::optional<WordLookup> lookup_;
    QWidget* card_ = nullptr;
    Subscription lookupChanges_;
};

}  // namespace velk
