// The one keyboard state: which layer of which layout shows, the shift key and what follows from it, the
// open popup and character preview, the keys drawn pressed, the space-bar trackpad and the swipe strip. Its published
// properties announce every change before it happens, so the views redraw. Main thread only.
#pragma once

#include "Core/Appearance/Rect.hpp"
#include "Core/Appearance/Size.hpp"
#include "Core/Dictionary/OnDemandDictionaryLookup.hpp"
#include "Core/Gestures/ShiftKeyState.hpp"
#include "Core/Keys/KeyLayerModel.hpp"
#include "Core/Keys/KeyModel.hpp"
#include "Core/Keys/KeyboardConditions.hpp"
#include "Core/Keys/KeyboardRow.hpp"
#include "Core/Keys/ReturnKeyFace.hpp"
#include "Core/Keys/ShiftState.hpp"
#include "Core/Selection/KeyboardLayoutModel.hpp"
#include "Core/Selection/SelectedShavianLayout.hpp"
#include "Core/Suggestions/AutocompleteContext.hpp"
#include "Core/Suggestions/AutocompleteSuggestion.hpp"
#include "Core/Suggestions/EmptyAutocompleteProvider.hpp"
#include "Core/Suggestions/UserDictionary.hpp"
#include "Core/Swipe/SwipedWord.hpp"
#include "Core/Typing/TextInputContext.hpp"
#include "Keyboard/CharacterPreview.hpp"
#include "Keyboard/CharacterPreviewCallout.hpp"
#include "Keyboard/KeyboardDimensions.hpp"
#include "Keyboard/KeyboardGeometry.hpp"
#include "Keyboard/KeyboardHost.hpp"
#include "Keyboard/KeyboardNameSplash.hpp"
#include "Keyboard/KeyboardType.hpp"
#include "Keyboard/KeyboardWordProviders.hpp"
#include "Keyboard/PopupInfo.hpp"
#include "Keyboard/PopupSession.hpp"
#include "Keyboard/SpacebarTrackpadSession.hpp"
#include "Keyboard/SwipeStrip.hpp"
#include "Keyboard/WordLookup.hpp"
#include "Platform/Foundation/MonotonicClock.hpp"
#include "Platform/Foundation/Observable.hpp"
#include "Platform/Foundation/Timer.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

class Log;

class KeyboardState final : public ObservableObject {
public:
    using KeyboardType = keyboard::KeyboardType;

    // How long a popup stays up at least once a delayed hide is asked for.
    static constexpr double minimumVisibleDuration = 0.05;

    // Popup and preview times are read from the clock; the splash and the delayed hide run on timers from
    // the maker. Both are the platform's in the program and a test's own in tests.
    // With the core library's providers for the dictionary selected in the settings.
    KeyboardState(SelectedShavianLayout typing, std::shared_ptr<UserDictionary> userDictionary,
                  Clock clock = MonotonicClock::now, TimerMaker makeTimer = Timer::scheduled);
    // With other providers.
    KeyboardState(SelectedShavianLayout typing, std::shared_ptr<UserDictionary> userDictionary,
                  KeyboardWordProviders providers, Clock clock = MonotonicClock::now,
                  TimerMaker makeTimer = Timer::scheduled);
    KeyboardState(const KeyboardState&) = delete;
    KeyboardState& operator=(const KeyboardState&) = delete;
    ~KeyboardState() = default;

    // The category "Lifecycle" of the unified log, shared by every keyboard state of the process.
    [[nodiscard]] static const Log& lifecycleLog();

    // The clock popups and the space-bar trackpad are timed by.
    [[nodiscard]] const Clock& clock() const { return clock_; }

    // Layouts and layers.

    // Adopts another layout; one that types the same as the loaded one changes nothing. The layer kind,
    // the remembered layer and the shift key stay: the caller switches to "main" afterwards.
    void load(const SelectedShavianLayout& layout);
    [[nodiscard]] const SelectedShavianLayout& loadedShavianLayout() const { return loadedShavianLayout_; }
    [[nodiscard]] const KeyboardLayoutModel& layout() const { return layout_.get(); }
    [[nodiscard]] const Published<KeyboardLayoutModel>& layoutPublisher() const { return layout_; }

    // The layer of a kind; an empty one of that name when the layout has none.
    [[nodiscard]] KeyLayerModel layer(const KeyboardType& kind) const;
    [[nodiscard]] KeyLayerModel currentLayer() const { return layer(currentKeyboardType()); }

    [[nodiscard]] const KeyboardType& currentKeyboardType() const { return currentKeyboardType_.get(); }
    void setCurrentKeyboardType(KeyboardType type) { currentKeyboardType_.set(std::move(type)); }
    [[nodiscard]] const Published<KeyboardType>& currentKeyboardTypePublisher() const { return currentKeyboardType_; }
    // The layer the numbers layer was entered from.
    [[nodiscard]] const std::optional<KeyboardType>& previousLayer() const { return previousLayer_.get(); }
    void setPreviousLayer(std::optional<KeyboardType> layer) { previousLayer_.set(std::move(layer)); }
    [[nodiscard]] const Published<std::optional<KeyboardType>>& previousLayerPublisher() const {
        return previousLayer_;
    }

    // The layer words are typed on: the current one, or on the numbers layer the one it was entered from.
    [[nodiscard]] KeyboardType lastBaseLayer() const;
    // The base layer of the other script.
    [[nodiscard]] KeyboardType oppositeScriptLayer() const;
    [[nodiscard]] bool isShavianMode() const;
    [[nodiscard]] bool isNumbersLayerActive() const;

    // Every layer change puts the shift key back to base, also a change to the layer already showing.
    void switchKeyboard(const KeyboardType& target);
    // Back to the layer the numbers layer was entered from. Without one, layout data asked for a return that
    // has nowhere to go: the request is logged and nothing changes.
    void returnToPreviousLayer();
    // "main", "numbers", "qwerty" or "other-script", matched exactly; no name or an empty one returns to the
    // previous layer, and any other name changes nothing.
    void switchLayer(const std::optional<std::string>& target);

    // For the space bar.
    [[nodiscard]] std::string currentKeyboardName() const;
    [[nodiscard]] std::string spacebarLanguageIndicator() const;

    // Shows the keyboard's name for a second.
    void raiseKeyboardNameSplash();
    [[nodiscard]] bool showKeyboardNameSplash() const { return showKeyboardNameSplash_.get(); }
    [[nodiscard]] const Published<bool>& showKeyboardNameSplashPublisher() const { return showKeyboardNameSplash_; }

    [[nodiscard]] bool hasFullAccess() const { return hasFullAccess_.get(); }
    [[nodiscard]] const Published<bool>& hasFullAccessPublisher() const { return hasFullAccess_; }
    [[nodiscard]] const ReturnKeyFace& returnKeyFace() const { return returnKeyFace_.get(); }
    void setReturnKeyFace(ReturnKeyFace face) { returnKeyFace_.set(std::move(face)); }
    [[nodiscard]] const Published<ReturnKeyFace>& returnKeyFacePublisher() const { return returnKeyFace_; }

    // Shift, caps lock and capitals.

    [[nodiscard]] const ShiftKeyState& shiftKeyState() const { return shiftKeyState_.get(); }
    void setShiftKeyState(ShiftKeyState state) { shiftKeyState_.set(state); }
    template <class Change>
    void modifyShiftKeyState(Change&& change) {
        shiftKeyState_.modify(std::forward<Change>(change));
    }
    [[nodiscard]] const Published<ShiftKeyState>& shiftKeyStatePublisher() const { return shiftKeyState_; }

    // Latched or held.
    [[nodiscard]] bool isShifted() const;
    [[nodiscard]] bool isCapsLock() const { return shiftKeyState().isCapsLock(); }
    [[nodiscard]] bool shiftKeyPressed() const { return shiftKeyState().isHeld(); }
    [[nodiscard]] bool characterTypedWhileShiftHeld() const;
    [[nodiscard]] bool isAutoCapitalized() const;
    // The faces the keys show and type now.
    [[nodiscard]] ShiftState shiftState() const;

    [[nodiscard]] bool didOverrideAutoCapitalization() const { return didOverrideAutoCapitalization_.get(); }
    void setDidOverrideAutoCapitalization(bool overridden) { didOverrideAutoCapitalization_.set(overridden); }
    [[nodiscard]] const Published<bool>& didOverrideAutoCapitalizationPublisher() const {
        return didOverrideAutoCapitalization_;
    }
    [[nodiscard]] bool locksLatinLettersOnly() const { return locksLatinLettersOnly_; }
    void setLocksLatinLettersOnly(bool locks) { locksLatinLettersOnly_ = locks; }
    // The character before the caret as the host last reported it.
    [[nodiscard]] const std::optional<std::string>& precedingCharacter() const { return precedingCharacter_.get(); }
    void setPrecedingCharacter(std::optional<std::string> character) { precedingCharacter_.set(std::move(character)); }
    [[nodiscard]] const Published<std::optional<std::string>>& precedingCharacterPublisher() const {
        return precedingCharacter_;
    }
    [[nodiscard]] bool suppressesNextLigature() const { return suppressesNextLigature_.get(); }
    void setSuppressesNextLigature(bool suppresses) { suppressesNextLigature_.set(suppresses); }
    // Words are typed on the loaded Shavian layout.
    [[nodiscard]] bool formsLigatures() const;
    // The character a typed letter may join: the preceding one while ligatures form and are not suppressed.
    [[nodiscard]] std::optional<std::string> ligatureAnchor() const;

    // The host presenting the keyboard, held weakly; none on the desktop.
    void setPresentingHost(std::weak_ptr<KeyboardHost> host) { presentingHost_ = std::move(host); }

    // Autocomplete providers.

    // The dictionary of the layer words are typed on; "shavian-gb" when the layer names none.
    [[nodiscard]] std::optional<std::string> typingDictionary() const;
    [[nodiscard]] KeyboardAutocompleteProvider* autocompleteProvider(
        const std::optional<std::string>& forDictionary) const {
        return providers_->provider(forDictionary);
    }
    // For where no provider applies: it offers nothing.
    [[nodiscard]] EmptyAutocompleteProvider& emptyAutocompleteProvider() const { return emptyAutocompleteProvider_; }
    // Loading starts with the provider of the layer being typed on.
    void startAutocompleteLoading() const { providers_->startLoading(typingDictionary()); }
    // Both providers take the dictionaries of the dialect now selected in the settings.
    void followSelectedDictionary() const;
    [[nodiscard]] std::optional<std::string> userWord(std::string_view readAs) const {
        return providers_->userWord(readAs);
    }

    // User words: each change of the user's dictionary reaches both providers, Shavian first.

    // Follows changes made elsewhere from now on; later calls do nothing.
    void startUserWordSync();
    void refreshUserWords() const;
    void addUserWord(std::string_view word) const;
    void removeUserWord(std::string_view word) const;

    // Held and picked suggestions.

    // The card shown over the keyboard for a held suggestion; none when no card shows.
    [[nodiscard]] const std::optional<WordLookup>& wordLookup() const { return wordLookup_.get(); }
    void setWordLookup(std::optional<WordLookup> lookup) { wordLookup_.set(std::move(lookup)); }
    [[nodiscard]] const Published<std::optional<WordLookup>>& wordLookupPublisher() const { return wordLookup_; }
    // Shows the card for a held suggestion.
    void lookUp(const AutocompleteSuggestion& suggestion);
    // Where the card finds a word's entries: the bilingual dictionary's files, opened anew for every
    // request, with a word that is no headword read through the trie a provider has already loaded. Safe
    // to use off the main thread.
    [[nodiscard]] const std::shared_ptr<const OnDemandDictionaryLookup>& wordLookupDictionary() const {
        return wordLookupDictionary_;
    }

    // The last word committed by a swipe, with its other readings.
    [[nodiscard]] const std::optional<SwipedWord>& swipedWord() const { return swipedWord_; }
    void setSwipedWord(std::optional<SwipedWord> word) { swipedWord_ = std::move(word); }
    // The swiped word while the text before the caret is still what its commit left and nothing is
    // selected; once the caret has moved on it is forgotten.
    [[nodiscard]] std::optional<SwipedWord> liveSwipedWord(const TextInputContext& in);
    // While a word-lookup card shows, a pick only closes it; while the swipe strip shows, it does nothing.
    // Otherwise the suggestion goes into the host's
    // document, over a live swiped word when it is one of the swipe's readings, else over the caret word;
    // suggestions computed for another text insert nothing. Either way the host is asked for fresh
    // suggestions. Every caller has a host.
    void select(const AutocompleteSuggestion& suggestion, TypingHost* host,
                const AutocompleteContext& autocompleteContext);

    // Keyboard dimensions, which the popups and previews size themselves by and the views lay keys out with.

    [[nodiscard]] double unitKeyWidth() const { return dimensions_.unitKeyWidth(); }
    [[nodiscard]] double unitKeyHeight() const { return dimensions_.unitKeyHeight(); }
    [[nodiscard]] double keyboardWidth() const { return dimensions_.keyboardWidth(); }
    [[nodiscard]] double horizontalPadding() const { return dimensions_.horizontalPadding(); }
    [[nodiscard]] double displayShortDimension() const { return dimensions_.displayShortDimension(); }
    void setDisplayShortDimension(double dimension) { dimensions_.setDisplayShortDimension(dimension); }
    [[nodiscard]] KeyboardGeometry geometry() const { return dimensions_.geometry(); }
    // Solves the keyboard for the screen with the layout and the layer showing now.
    void updateKeyboardDimensions(double screenWidth, double screenHeight, double displayShortDimension) {
        dimensions_.update(screenWidth, screenHeight, displayShortDimension, layout(), currentLayer(), conditions_);
    }
    void publish(const KeyboardGeometry& geometry) { dimensions_.publish(geometry); }
    // The layout's, which always has both: its configuration is merged over the defaults.
    [[nodiscard]] double keySpacing() const { return layout().config.keySpacing.value_or(0); }
    [[nodiscard]] double rowSpacing() const { return layout().config.rowSpacing.value_or(0); }
    [[nodiscard]] double keyRowsHeight() const {
        return dimensions_.keyRowsHeight(currentLayer(), conditions_, rowSpacing());
    }
    [[nodiscard]] double inputViewHeight() const { return keyRowsHeight() + KeyboardDimensions::suggestionStripHeight; }
    [[nodiscard]] bool usesCompactKeyFaces() const { return dimensions_.usesCompactKeyFaces(); }
    [[nodiscard]] double keyAreaWidth() const { return dimensions_.keyAreaWidth(currentLayer(), conditions_); }
    [[nodiscard]] double rowUnitWidth(const KeyboardRow& row) const {
        return dimensions_.rowUnitWidth(row, currentLayer(), conditions_);
    }
    // The process-wide conditions that choose rows and keys; each change of them is announced as the
    // state's own, so views that follow only the state redraw.
    [[nodiscard]] KeyboardConditions& conditions() const { return conditions_; }

    // Popups, previews and pressed keys.

    // Opens the key's popup of alternates over its frame; refused (and logged) before the keyboard has
    // been measured.
    void showPopup(const KeyModel& forKey, const std::vector<std::string>& alternates, const Rect& at);
    [[nodiscard]] std::optional<PopupInfo> activePopup() const;
    [[nodiscard]] const Published<std::optional<PopupSession>>& popupSessionPublisher() const { return popupSession_; }
    void updatePopupSelection(const KeyModel& forKey, const Size& dragTranslation);
    // Keeps the key's own cell as it reads at the lift.
    void freezePopupKeyCell(const KeyModel& forKey);
    [[nodiscard]] std::optional<std::string> selectedPopupAlternate(const KeyModel& forKey) const;
    void hidePopup();
    // Closes the key's popup after the least visible time, unless a popup opens or another delayed hide
    // comes in meanwhile.
    void hidePopupWithDelay(const KeyModel& forKey);

    void showCharacterPreview(const KeyModel& forKey, const Rect& at);
    // While a swipe-down is armed the popup's own cell and the preview show the key's slide output.
    void previewSwipeDownShift(const KeyModel& forKey, bool armed);
    void hideCharacterPreview(const KeyModel& forKey);
    [[nodiscard]] const std::optional<CharacterPreview>& characterPreview() const { return characterPreview_.get(); }
    [[nodiscard]] const Published<std::optional<CharacterPreview>>& characterPreviewPublisher() const {
        return characterPreview_;
    }
    [[nodiscard]] std::optional<CharacterPreviewCallout> characterPreviewCallout() const;
    void hideKeyPopups();

    [[nodiscard]] const std::set<std::string>& pressedKeyIdentifiers() const { return pressedKeyIdentifiers_.get(); }
    void setPressedKeyIdentifiers(std::set<std::string> identifiers) {
        pressedKeyIdentifiers_.set(std::move(identifiers));
    }
    template <class Change>
    void modifyPressedKeyIdentifiers(Change&& change) {
        pressedKeyIdentifiers_.modify(std::forward<Change>(change));
    }
    [[nodiscard]] const Published<std::set<std::string>>& pressedKeyIdentifiersPublisher() const {
        return pressedKeyIdentifiers_;
    }
    [[nodiscard]] const std::map<std::string, double>& swipeDownProgressByKey() const {
        return swipeDownProgressByKey_.get();
    }
    template <class Change>
    void modifySwipeDownProgressByKey(Change&& change) {
        swipeDownProgressByKey_.modify(std::forward<Change>(change));
    }

    // The space bar held down as a trackpad, from its long press to its release; none otherwise.
    [[nodiscard]] const std::shared_ptr<SpacebarTrackpadSession>& spacebarTrackpadSession() const {
        return spacebarTrackpadSession_.get();
    }
    void setSpacebarTrackpadSession(std::shared_ptr<SpacebarTrackpadSession> session) {
        spacebarTrackpadSession_.set(std::move(session));
    }
    [[nodiscard]] const Published<std::shared_ptr<SpacebarTrackpadSession>>& spacebarTrackpadSessionPublisher() const {
        return spacebarTrackpadSession_;
    }
    [[nodiscard]] bool isSpacebarTrackpadActive() const { return spacebarTrackpadSession() != nullptr; }

    // The readings of a swipe shown in place of the suggestions; none while no swipe shows.
    [[nodiscard]] const std::optional<SwipeStrip>& swipeStrip() const { return swipeStrip_.get(); }
    void setSwipeStrip(std::optional<SwipeStrip> strip) { swipeStrip_.set(std::move(strip)); }
    [[nodiscard]] const Published<std::optional<SwipeStrip>>& swipeStripPublisher() const { return swipeStrip_; }

    // Forgets every touch: a held shift key goes back to what it was before, no key is drawn pressed, the
    // trackpad and the swipe strip end, and the popup and the preview close.
    void clearTouchInteractionState();

private:
    using ProviderMaker = std::function<KeyboardWordProviders(const KeyLayerModel&, const LigatureTable&)>;
    KeyboardState(SelectedShavianLayout typing, std::shared_ptr<UserDictionary> userDictionary,
                  const ProviderMaker& makeProviders, Clock clock, TimerMaker makeTimer);

    [[nodiscard]] std::string_view layerName(const KeyboardType& kind) const;
    // The loaded layout's main layer, which a loaded layout always has.
    [[nodiscard]] const KeyLayerModel& activeLayer() const;
    void previewCharacter(const std::string& typing, const KeyModel& of, const Rect& at);
    [[nodiscard]] bool isTypingOnLoadedShavianLayout() const;

    Clock clock_;
    TimerMaker makeTimer_;
    std::shared_ptr<UserDictionary> userDictionary_;
    // Shared with the user dictionary's observer, which holds it weakly and so never outlives the state's.
    std::shared_ptr<const KeyboardWordProviders> providers_;
    mutable EmptyAutocompleteProvider emptyAutocompleteProvider_;
    std::shared_ptr<const OnDemandDictionaryLookup> wordLookupDictionary_;
    bool isFollowingUserWords_ = false;

    Published<ShiftKeyState> shiftKeyState_{*this, ShiftKeyState::base()};
    std::weak_ptr<KeyboardHost> presentingHost_;
    Published<bool> didOverrideAutoCapitalization_{*this, false};
    Published<std::optional<PopupSession>> popupSession_{*this};
    Published<std::optional<CharacterPreview>> characterPreview_{*this};
    Published<std::set<std::string>> pressedKeyIdentifiers_{*this};
    Published<std::map<std::string, double>> swipeDownProgressByKey_{*this};
    KeyboardDimensions dimensions_{*this, lifecycleLog()};
    Published<KeyboardType> currentKeyboardType_;
    Published<bool> showKeyboardNameSplash_{*this, false};
    KeyboardNameSplash keyboardNameSplash_;
    Published<bool> hasFullAccess_{*this, true};
    Published<std::optional<std::string>> precedingCharacter_{*this};
    Published<ReturnKeyFace> returnKeyFace_{*this, ReturnKeyFace::standard};
    Published<std::optional<WordLookup>> wordLookup_{*this};
    SelectedShavianLayout loadedShavianLayout_;
    Published<std::optional<KeyboardType>> previousLayer_{*this};
    Published<std::shared_ptr<SpacebarTrackpadSession>> spacebarTrackpadSession_{*this};
    Published<KeyboardLayoutModel> layout_;
    bool locksLatinLettersOnly_ = false;
    double lastPopupDate_;
    // The pending delayed hide; replacing it drops the earlier one, which would have found a later date.
    Timer popupHideTimer_;
    std::optional<SwipedWord> swipedWord_;
    Published<std::optional<SwipeStrip>> swipeStrip_{*this};
    Published<bool> suppressesNextLigature_{*this, false};
    KeyboardConditions& conditions_ = KeyboardConditions::shared();
    // Last, so that it ends before anything it announces for goes.
    Subscription conditionsRelay_;
};

}  // namespace velk
