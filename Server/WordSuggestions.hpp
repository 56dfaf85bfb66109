// The one long-lived object through which every physical key, every click on the viewer's keys and every
// picked suggestion reaches the client: a fresh client text context per key, lent to the key engine as
// the typing host's document, and around it the strip's re-reads, the take-back offer after an automatic
// correction and the other spellings offered after a pause.
#pragma once

#include "Core/Suggestions/AppliedCorrection.hpp"
#include "Core/Suggestions/AutocompleteContext.hpp"
#include "Core/Suggestions/AutocompleteProviderProtocol.hpp"
#include "Core/Suggestions/AutocompleteSuggestion.hpp"
#include "Core/Suggestions/CaretWord.hpp"
#include "Keyboard/KeyActionController.hpp"
#include "Keyboard/TypingHost.hpp"
#include "Platform/Desktop/ModifierFlags.hpp"
#include "Platform/Foundation/MonotonicClock.hpp"
#include "Platform/Foundation/Observable.hpp"
#include "Platform/Foundation/Timer.hpp"
#include "Server/CaretPopup.hpp"
#include "Server/ClientTextContext.hpp"
#include "Server/TextClient.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velk {

class KeyboardState;
class KeystrokeHandler;
class UserDefaults;

// Main thread only. Timers come from the injected maker and hold this object weakly.
class WordSuggestions final : public ObservableObject, public TypingHost {
public:
    using Uptime = std::function<double()>;
    using SecureInputCheck = std::function<bool()>;

    // Re-reads of the strip, each scheduled when the previous one fires; the same list paces the take-back
    // offer.
    static inline const std::vector<double> rereadDelays{0.05, 0.1, 0.15, 0.2};
    static constexpr double spellingsPause = 1.0;
    // UTF-16 units read before the caret: the full length where words may be corrected and for every probe
    // of the client, the short one for keys that only type.
    static constexpr std::size_t contextLength = 256;
    static constexpr std::size_t shortContextLength = 32;
    // A second pick of a suggestion this soon after the first is the same double click. The desktop's own
    // setting lives with the windowing toolkit, out of reach here; this is its usual value.
    static constexpr double doubleClickInterval = 0.4;

    // Loads the handler's layout into the keyboard state, refreshes the user words and, with corrections
    // on, starts loading the word lists. The popup and defaults must outlive this object.
    WordSuggestions(
        const KeystrokeHandler& typing, std::shared_ptr<KeyboardState> keyboardState, CaretPopup& popup,
        UserDefaults& defaults, TimerMaker timers, Uptime uptime = MonotonicClock::now,
        SecureInputCheck isSecureInputOn = [] { return false; });
    WordSuggestions(const WordSuggestions&) = delete;
    WordSuggestions& operator=(const WordSuggestions&) = delete;
    ~WordSuggestions() override;

    // Opens the key's context on the client, which stays this object's client until forgetClient().
    ClientTextContext& beginKey(TextClient& client, ModifierFlags modifiers);
    // Closes the key, restarts the strip's re-reads and schedules the take-back or spellings offer.
    void endKey();
    // The Delete key through the key engine: a first press, or an auto-repeat.
    void press(const KeyModel& key, bool isRepeat);
    // An edit outside a physical key (a click on the viewer's keys); nothing without a client or while a
    // key is open.
    void perform(const std::function<void()>& edit);
    // Inserts a picked suggestion taken from `from`; a second pick within the double-click interval is
    // ignored.
    void insert(const AutocompleteSuggestion& suggestion, const AutocompleteContext& from);
    // Drops the client; an input context that goes away must call this when it is the client.
    void forgetClient();
    // Marks the strip stale and re-reads it.
    void scheduleUpdate();
    // Re-reads the strip after each delay in turn.
    void read(std::vector<double> after);
    void setShown(bool shown);
    [[nodiscard]] bool areShown() const { return areShown_; }
    // The keyboard state loads the handler's layout.
    void follow(const KeystrokeHandler& typing);
    void selectedDictionaryChanged();
    // The "autoCorrection" setting.
    [[nodiscard]] bool correctsWords() const;
    void setCorrectsWords(bool corrects);

    // The key engine, made on first use.
    [[nodiscard]] KeyActionController& keyActions();
    [[nodiscard]] KeyboardState& keyboardState() const { return *keyboardState_; }
    [[nodiscard]] AutocompleteContext& offered() { return offered_; }
    [[nodiscard]] TextClient* client() const { return client_; }
    [[nodiscard]] UserDefaults& defaults() const { return defaults_; }
    // The correction the open key made, until the next key, pick, take-back or forgetClient().
    [[nodiscard]] const std::optional<AppliedCorrection>& corrected() const { return corrected_; }

    // TypingHost
    [[nodiscard]] TextInputContext& document() override;
    [[nodiscard]] bool hasFullAccess() const override { return false; }
    [[nodiscard]] std::optional<CaretWord> currentCaretWord() override;
    [[nodiscard]] bool mayCorrectWord() const override;
    void wordWasCorrected(const AppliedCorrection& correction) override;
    void triggerAutocompleteUpdate() override;
    void characterWasInserted() override {}
    void checkAutoShift() override {}
    void advanceToNextInputMode() override {}
    void hideKeyboard() override {}

private:
    ClientTextContext& open(TextClient& client);
    void closeContext();
    void closePopup();
    void update(bool isLast);
    void offerToTakeBack(std::vector<double> after);
    void offerSpellingsAfterPause(std::ptrdiff_t caret);
    [[nodiscard]] bool mayCorrectWord(const ClientTextContext& in) const;
    [[nodiscard]] bool isSecretTyped() const;
    // The provider of the dictionary being typed with, else one that offers nothing.
    [[nodiscard]] AutocompleteProviderProtocol& provider() const;
    // Runs the action on this object if it still exists when the timer fires.
    [[nodiscard]] Timer oneShot(double interval, std::function<void(WordSuggestions&)> action);

    AutocompleteContext offered_;
    std::shared_ptr<KeyboardState> keyboardState_;
    std::unique_ptr<KeyActionController> keyActions_;
    UserDefaults& defaults_;
    TimerMaker timers_;
    Uptime uptime_;
    SecureInputCheck isSecureInputOn_;
    CaretPopup& popup_;
    mutable bool wasSecretTyped_ = false;
    bool areShown_ = false;
    TextClient* client_ = nullptr;
    std::optional<ClientTextContext> context_;
    Timer pendingUpdate_;
    std::optional<AppliedCorrection> corrected_;
    Timer pendingPopup_;
    // Counts the offers scheduled and cancelled, so a slow offer finds out whether it is still the pending one.
    std::uint64_t popupTurn_ = 0;
    // Counts the contexts opened, so an edit finds out whether its context is still the open one.
    std::uint64_t keyTurn_ = 0;
    std::optional<double> lastClick_;
    // Lets timers find this object gone.
    std::shared_ptr<WordSuggestions*> self_ = std::make_shared<WordSuggestions*>(this);
};

}  // namespace velk
