/*
 * Runs each key, click or take-back in a text context of its own and follows it with delayed work:
 * re-reading the text for suggestions, and a popup at the caret. beginKey opens the context, press
 * edits through it and endKey closes it and sets the timers; perform does all three for an edit
 * from outside a key. keyTurn_ and popupTurn_ count contexts and popups, so code that has just
 * asked the client something can tell whether another key came in meanwhile. Timers and callbacks
 * hold self_ weakly and do nothing once the object is gone.
 */
#include "Server/WordSuggestions.hpp"

#include "Core/Gestures/SwipeDownShiftRelease.hpp"
#include "Core/Suggestions/AutoCorrectionRevert.hpp"
#include "Core/Suggestions/EmptyAutocompleteProvider.hpp"
#include "Core/Suggestions/WordCommit.hpp"
#include "Core/Typing/PunctuationSpacing.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Log.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Server/ClientPace.hpp"
#include "Server/KeystrokeHandler.hpp"
#include "Server/LatinCapitalsLock.hpp"
#include "Server/TypingScript.hpp"

#include <utility>

namespace velk {

namespace {

constexpr const char* autoCorrectionKey = "autoCorrection";

const Log& log() {
    static const Log log(logSubsystem, "Suggestions");
    return log;
}

}  // namespace

WordSuggestions::WordSuggestions(const KeystrokeHandler& typing, std::shared_ptr<KeyboardState> keyboardState,
                                 CaretPopup& popup, UserDefaults& defaults, TimerMaker timers, Uptime uptime,
                                 SecureInputCheck isSecureInputOn)
    : keyboardState_(std::move(keyboardState)),
      defaults_(defaults),
      timers_(std::move(timers)),
      uptime_(std::move(uptime)),
      isSecureInputOn_(std::move(isSecureInputOn)),
      popup_(popup) {
    follow(typing);
    keyboardState_->refreshUserWords();
    // With correction off, loading waits until setShown(true) or setCorrectsWords(true) starts it.
    if (correctsWords()) {
        keyboardState_->startAutocompleteLoading();
    }
}

WordSuggestions::~WordSuggestions() = default;

ClientTextContext& WordSuggestions::beginKey(TextClient& client, ModifierFlags modifiers) {
    client_ = &client;
    keyboardState_->setWordLookup(std::nullopt);
    typeIn(*keyboardState_, LatinCapitalsLock::isLatinMode(modifiers) ? TypingScript::latin : TypingScript::shavian);
    return open(client);
}

ClientTextContext& WordSuggestions::open(TextClient& client) {
    closePopup();
    // The long read serves correction only, so with correction off or secure input on the short
    // length is enough.
    const bool readsFar = correctsWords() && !isSecretTyped();
    context_.emplace(client, readsFar ? contextLength : shortContextLength);
    // A later key builds its context in the same optional, so neither its presence nor its address
    // shows the change; this number does.
    ++keyTurn_;
    return *context_;
}

void WordSuggestions::closeContext() {
    context_.reset();
    scheduleUpdate();
}

void WordSuggestions::closePopup() {
    corrected_.reset();
    pendingPopup_.invalidate();
    // Makes an offerSpellingsAfterPause that is waiting for the client's answer give up instead of
    // showing a popup for the text of an earlier key.
    ++popupTurn_;
    popup_.close();
}

void WordSuggestions::endKey() {
    closeContext();
    // corrected_ can only stem from this key, because open cleared it. A correction takes
    // precedence: its take-back is offered, and spellings are offered only when nothing was
    // corrected.
    if (corrected_) {
        offerToTakeBack(rereadDelays);
    } else if (correctsWords() && client_ && client_->pace().typed()) {
        // Noted now and compared after the pause, so a caret that has moved since gets no popup.
        const std::ptrdiff_t caret = client_->pace().caret();
        pendingPopup_ =
            oneShot(spellingsPause, [caret](WordSuggestions& self) { self.offerSpellingsAfterPause(caret); });
        ++popupTurn_;
    }
}

void WordSuggestions::press(const KeyModel& key, bool isRepeat) {
    if (!isRepeat) {
        // A first press runs as a complete tap: the key's action is the one for its release, with
        // no swipe.
        keyActions().handleRelease(key, SwipeDownShiftRelease::none, false, MonotonicClock::now());
        return;
    }
    const std::string& identifier = key.identifier();
    // The key stands among the pressed ones only while handleRepeat runs; without the erase it
    // would seem held down after the last repeat.
    keyboardState_->modifyPressedKeyIdentifiers([&](std::set<std::string>& keys) { keys.insert(identifier); });
    keyActions().handleRepeat(key);
    keyboardState_->modifyPressedKeyIdentifiers([&](std::set<std::string>& keys) { keys.erase(identifier); });
}

void WordSuggestions::perform(const std::function<void()>& edit) {
    // An edit from outside must not open a second context over that of a key in progress, so it is
    // dropped.
    if (!client_ || context_) {
        return;
    }
    ClientTextContext& context = open(*client_);
    const std::uint64_t turn = keyTurn_;
    // Reads the client's text before the edit. Should another key come in during the read, the
    // turn differs and this call stops, since the context now belongs to that key and must be
    // neither edited nor closed here.
    static_cast<void>(context.documentContextBeforeInput());
    if (keyTurn_ != turn || !context_) {
        return;
    }
    edit();
    if (keyTurn_ != turn || !context_) {
        return;
    }
    context.send(false);
    // Without reported text the preceding character is unknown and is cleared. Otherwise it
    // becomes the last grapheme typed, "t" after "cat"; an edit that typed nothing leaves it as it
    // was.
    if (!context.reportsText()) {
        keyboardState_->setPrecedingCharacter(std::nullopt);
    } else if (const std::optional<std::string>& typed = context.typed()) {
        if (std::optional<std::string> last = text::lastGrapheme(*typed)) {
            keyboardState_->setPrecedingCharacter(std::move(last));
        }
    }
    endKey();
}

void WordSuggestions::insert(const AutocompleteSuggestion& suggestion, const AutocompleteContext& from) {
    // The interval runs from the last accepted click, as an ignored one returns before the time is
    // renewed. The second half of a double click thus cannot insert the suggestion again.
    if (lastClick_ && uptime_() - *lastClick_ < doubleClickInterval) {
        return;
    }
    if (!client_) {
        return;
    }
    lastClick_ = uptime_();
    closePopup();
    // Opened here and not through open, which would read only the short length when correction is
    // off; a clicked suggestion needs the text either way.
    ClientTextContext& context = context_.emplace(*client_, contextLength);
    ++keyTurn_;
    // The suggestion takes the place of the word before the caret. A client known to ignore
    // replacement ranges would insert it beside that word, so nothing is sent there.
    if (context.documentContextBeforeInput() && !context.hasSelection() &&
        client_->pace().rangeReplacement() != ClientPace::RangeReplacement::ignored) {
        keyboardState_->select(suggestion, this, from);
        context.send(false);
        keyboardState_->setPrecedingCharacter(std::nullopt);
    }
    // Empty when the conditions above failed or the selection sent nothing; the context is then
    // closed without a popup to follow.
    if (context.typed() && !context.typed()->empty()) {
        endKey();
    } else {
        log().info("Suggestion not inserted");
        closeContext();
    }
}

void WordSuggestions::forgetClient() {
    closePopup();
    if (client_) {
        // Needs the client, so it comes before the pointer is cleared.
        client_->pace().beginSession();
    }
    client_ = nullptr;
    pendingUpdate_.invalidate();
    offered_.reset();
    keyboardState_->setWordLookup(std::nullopt);
    // These two states are static and not tied to a client, so what the last client left would
    // otherwise act on the first key in the next one.
    PunctuationSpacing::resetState();
    AutoCorrectionRevert::reset();
}

void WordSuggestions::scheduleUpdate() {
    if (!client_ || !areShown_) {
        return;
    }
    // Leaves the old suggestions on show but ties them to no text, so the next update asks the
    // provider again even if the text before the caret is unchanged.
    offered_.publish(offered_.suggestions(), std::nullopt);
    read(rereadDelays);
}

void WordSuggestions::read(std::vector<double> after) {
    pendingUpdate_.invalidate();
    if (after.empty()) {
        return;
    }
    const double first = after.front();
    after.erase(after.begin());
    pendingUpdate_ = oneShot(first, [rest = std::move(after)](WordSuggestions& self) {
        const bool isLast = rest.empty();
        // Sets the next timer before updating. A key that comes in while update asks the client
        // can then cancel it and start its own series; in the reverse order the old series would
        // replace the new one. Delays add up: 0.1 and 0.3 fire at about 0.1 and 0.4 seconds.
        self.read(rest);
        self.update(isLast);
    });
}

void WordSuggestions::update(bool isLast) {
    if (!client_ || !areShown_) {
        return;
    }
    if (isSecretTyped()) {
        offered_.reset();
        return;
    }
    TextClient& client = *client_;
    ClientTextContext context(client, contextLength);
    const std::optional<std::string> before = context.documentContextBeforeInput();
    if (!before) {
        // Still tied to no text means that no read of this series has succeeded, so the old
        // suggestions go; those published by an earlier read of the series stay.
        if (offered_.describes(std::nullopt)) {
            offered_.reset();
        }
        return;
    }
    // The client may have been forgotten or changed while it was asked for its text.
    if (client_ != &client) {
        return;
    }
    if (context.hasSelection()) {
        offered_.reset();
        return;
    }
    // A client that lags would give suggestions for old text, so an early read leaves the work to
    // the next one. The last read has none after it and uses what is there.
    if (!isLast && client.pace().isBehind()) {
        return;
    }
    if (offered_.describes(before)) {
        return;
    }
    offered_.publish(provider().autocompleteSuggestionsFor(context), before);
}

void WordSuggestions::offerToTakeBack(std::vector<double> after) {
    if (after.empty()) {
        return;
    }
    const double first = after.front();
    after.erase(after.begin());
    pendingPopup_ = oneShot(first, [rest = std::move(after)](WordSuggestions& self) {
        if (!self.client_ || !self.corrected_ || self.isSecretTyped()) {
            return;
        }
        ClientTextContext context(*self.client_, contextLength);
        const std::optional<Rect> anchor = context.rectOfStart(self.corrected_->inserted);
        // Asking for the rectangle may let in a key, which clears the correction.
        if (!self.corrected_) {
            return;
        }
        // Copied, because closePopup clears corrected_ before the take-back uses it.
        const AppliedCorrection correction = *self.corrected_;
        const std::weak_ptr<WordSuggestions*> weak = self.self_;
        const auto takeBack = [weak, correction] {
            const std::shared_ptr<WordSuggestions*> alive = weak.lock();
            if (!alive) {
                return;
            }
            WordSuggestions& suggestions = **alive;
            suggestions.closePopup();
            suggestions.perform([&suggestions, &correction] {
                // Checked again at the click, since settings, selection or secure input may have
                // changed while the popup was up.
                if (suggestions.context_ && suggestions.mayCorrectWord(*suggestions.context_)) {
                    WordCommit::takeBack(*suggestions.context_, correction);
                }
            });
        };
        if (anchor && self.popup_.showTakeBack(correction.typed, *anchor, takeBack)) {
            return;
        }
        // Without a rectangle, or when the popup was not shown, the next delay tries again; once
        // the delays are used up the offer lapses.
        self.offerToTakeBack(rest);
    });
    ++popupTurn_;
}

void WordSuggestions::offerSpellingsAfterPause(std::ptrdiff_t caret) {
    if (!client_) {
        return;
    }
    const std::uint64_t turn = popupTurn_;
    ClientTextContext context(*client_, contextLength);
    if (!mayCorrectWord(context) || client_->pace().caret() != caret) {
        return;
    }
    const std::optional<CaretWord> word = provider().caretWordFor(context);
    // The first suggestion must be the typed word itself, marked unknown, with at least one
    // spelling after it. For "teh", the list "teh", "the" qualifies and "teh" alone does not; a
    // word that may still be the beginning of another is left alone.
    if (!word || word->suggestions.size() < 2 || !word->suggestions.front().isUnknownTypedWord() ||
        word->suggestions.front().beginsWord()) {
        return;
    }
    const std::optional<Rect> anchor = context.rectBeforeCaret();
    if (!anchor || popupTurn_ != turn) {
        return;
    }
    // Keeps the text these choices were made for, apart from offered_, which later updates
    // overwrite; shared, because the click comes after this function has returned.
    auto choices = std::make_shared<AutocompleteContext>();
    choices->publish(word->suggestions, context.documentContextBeforeInput());
    static_cast<void>(popup_.showSpellingChoices(
        word->suggestions, *anchor, [weak = std::weak_ptr<WordSuggestions*>(self_), choices](const auto& suggestion) {
            if (const std::shared_ptr<WordSuggestions*> alive = weak.lock()) {
                (*alive)->insert(suggestion, *choices);
            }
        }));
}

void WordSuggestions::setShown(bool shown) {
    // Set first, as scheduleUpdate does nothing while suggestions are hidden.
    areShown_ = shown;
    if (shown) {
        scheduleUpdate();
        keyboardState_->startAutocompleteLoading();
    } else {
        pendingUpdate_.invalidate();
        offered_.reset();
        keyboardState_->setWordLookup(std::nullopt);
    }
}

void WordSuggestions::follow(const KeystrokeHandler& typing) {
    keyboardState_->load(typing.selected());
    scheduleUpdate();
}

void WordSuggestions::selectedDictionaryChanged() {
    keyboardState_->setWordLookup(std::nullopt);
    keyboardState_->followSelectedDictionary();
    scheduleUpdate();
}

bool WordSuggestions::correctsWords() const { return defaults_.boolForKey(autoCorrectionKey); }

void WordSuggestions::setCorrectsWords(bool corrects) {
    objectWillChange().send();
    defaults_.set(autoCorrectionKey, corrects);
    if (corrects) {
        keyboardState_->startAutocompleteLoading();
    }
}

KeyActionController& WordSuggestions::keyActions() {
    // Made on first use. Both callbacks look the object up at each call, and the second gives null
    // outside a key, so the controller holds no pointer to a closed context.
    if (!keyActions_) {
        const std::weak_ptr<WordSuggestions*> weak = self_;
        keyActions_ = std::make_unique<KeyActionController>(
            keyboardState_,
            [weak]() -> TypingHost* {
                const std::shared_ptr<WordSuggestions*> alive = weak.lock();
                return alive ? *alive : nullptr;
            },
            [weak]() -> TextInputContext* {
                const std::shared_ptr<WordSuggestions*> alive = weak.lock();
                return alive && (*alive)->context_ ? &*(*alive)->context_ : nullptr;
            });
    }
    return *keyActions_;
}

TextInputContext& WordSuggestions::document() {
    if (!context_) {
        fatal("The word suggestions were asked for their document outside a key");
    }
    return *context_;
}

std::optional<CaretWord> WordSuggestions::currentCaretWord() {
    return context_ ? provider().caretWordFor(*context_) : std::nullopt;
}

bool WordSuggestions::mayCorrectWord() const { return context_ && mayCorrectWord(*context_); }

bool WordSuggestions::mayCorrectWord(const ClientTextContext& in) const {
    // Asked before the client's text, so nothing is read from it here when correction is off or
    // secure input is on.
    if (!correctsWords() || isSecretTyped() || !client_) {
        return false;
    }
    if (!in.documentContextBeforeInput() || in.hasSelection()) {
        return false;
    }
    const ClientPace& pace = client_->pace();
    return pace.isCurrent() && pace.rangeReplacement() != ClientPace::RangeReplacement::ignored;
}

void WordSuggestions::wordWasCorrected(const AppliedCorrection& correction) { corrected_ = correction; }

void WordSuggestions::triggerAutocompleteUpdate() {
    // Inside a key nothing is scheduled, because closeContext does so when the key ends.
    if (!context_) {
        scheduleUpdate();
    }
}

bool WordSuggestions::isSecretTyped() const {
    const bool on = isSecureInputOn_();
    // Logged when secure input goes from off to on, not at each call while it stays on.
    if (on && !wasSecretTyped_) {
        log().notice("Nothing suggested or corrected: secure input is on");
    }
    wasSecretTyped_ = on;
    return on;
}

AutocompleteProviderProtocol& WordSuggestions::provider() const {
    // Static, so the reference returned stays valid when the typing dictionary has no provider.
    static EmptyAutocompleteProvider empty;
    if (AutocompleteProviderProtocol* typing =
            keyboardState_->autocompleteProvider(keyboardState_->typingDictionary())) {
        return *typing;
    }
    return empty;
}

Timer WordSuggestions::oneShot(double interval, std::function<void(WordSuggestions&)> action) {
    return timers_(interval, false, [weak = std::weak_ptr<WordSuggestions*>(self_), action = std::move(action)] {
        // self_ owns a pointer to the object, not the object, so locking it shows that the object
        // still stands but does not prolong its life.
        if (const std::shared_ptr<WordSuggestions*> alive = weak.lock()) {
            action(**alive);
        }
    });
}

}  // namespace velk
