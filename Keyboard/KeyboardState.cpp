/*
 * Holds what the keyboard is doing at the moment: which layer is shown, the shift key, popups and
 * previews, the last swiped word, and the word providers behind suggestions. Layer changes go
 * through switchKeyboard, which keeps the layer to return to and informs the shift key. Popups and
 * previews store only the key, its frame and its choices; their legends are worked out on reading
 * from the current shift state and ligature anchor. Touch handlers name the key they act for, and
 * most calls ignore a key that does not own the open popup or preview.
 */
#include "Keyboard/KeyboardState.hpp"

#include "Core/Appearance/AlternateTextWidth.hpp"
#include "Core/Appearance/KeyboardFontScaling.hpp"
#include "Core/Definitions/KeyboardConfig.hpp"
#include "Core/Keys/KeyType.hpp"
#include "Core/Selection/DefaultSettingsProvider.hpp"
#include "Core/Selection/IGCLayout.hpp"
#include "Core/Services/DefaultLogger.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Core/Services/VelkFonts.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Suggestions/LayoutCorrectionData.hpp"
#include "Core/Suggestions/WordCommit.hpp"
#include "Core/Swipe/SwipedWordCommit.hpp"
#include "Core/Typing/LigatureFormation.hpp"
#include "Keyboard/KeyHaptics.hpp"
#include "Keyboard/ShiftStateDerivation.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Log.hpp"
#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <utility>

namespace velk {

namespace {

// Targets that switchLayer matches. The numbers and QWERTY names are also looked up in the layout,
// while the other two are resolved to a layer when the switch is made.
constexpr std::string_view mainLayerName = "main";
constexpr std::string_view numbersLayerName = "numbers";
constexpr std::string_view qwertyLayerName = "qwerty";
constexpr std::string_view otherScriptLayerName = "other-script";

// Previews are for small screens, where a finger hides the key it presses.
constexpr double largestPreviewDisplay = 600;

KeyboardLayoutModel createLayout(const SelectedShavianLayout& selected) {
    return IGCLayout::createLayout(selected, std::make_shared<SilentLogger>());
}

// The lookup reads a word that is no headword through the trie of its script that a provider already
// holds, for the dialect the lookup reads, so a lookup never builds a trie itself. The providers stay alive
// for as long as a lookup in flight may ask.
std::shared_ptr<const OnDemandDictionaryLookup> makeWordLookupDictionary(
    std::shared_ptr<const KeyboardWordProviders> providers) {
    return std::make_shared<const OnDemandDictionaryLookup>(
        std::make_shared<DefaultLogger>("OnDemandDictionaryLookup"), std::make_shared<DefaultSettingsProvider>(),
        [providers = std::move(providers)](DictionaryDirection direction, UserSettings::Dictionary dictionary) {
            // The direction tells which script the looked-up word is written in, and so which
            // provider's trie can read it.
            if (direction.value() == DictionaryDirection::shavianToEnglish) {
                return providers->shavian().loadedTrie(rawValue(dictionary));
            }
            return providers->latin().loadedTrie(latinDictionaryName(dictionary));
        });
}

}  // namespace

// Passes a function rather than finished providers, because they are made from the active layer
// and its ligatures, which exist only once the layout has been built.
KeyboardState::KeyboardState(SelectedShavianLayout typing, std::shared_ptr<UserDictionary> userDictionary, Clock clock,
                             TimerMaker makeTimer)
    : KeyboardState(
          std::move(typing), std::move(userDictionary),
          [](const KeyLayerModel& activeLayer, const LigatureTable& ligatures) {
              return KeyboardWordProviders::make(activeLayer, ligatures, UserSettings::selectedDictionary());
          },
          std::move(clock), std::move(makeTimer)) {}

// The lambda moves the providers out of the parameter by reference. That works because the
// constructor delegated to calls it exactly once, while the parameter is still alive.
KeyboardState::KeyboardState(SelectedShavianLayout typing, std::shared_ptr<UserDictionary> userDictionary,
                             KeyboardWordProviders providers, Clock clock, TimerMaker makeTimer)
    : KeyboardState(
          std::move(typing), std::move(userDictionary),
          [&providers](const KeyLayerModel&, const LigatureTable&) { return std::move(providers); }, std::move(clock),
          std::move(makeTimer)) {}

// The initialisers depend on one another: the keyboard type reads `typing` before it is moved into
// `loadedShavianLayout_`, and the layout is built from that member afterwards. The splash and the
// popup date likewise need `makeTimer_` and `clock_` first. The members must keep a declaration
// order that allows this.
KeyboardState::KeyboardState(SelectedShavianLayout typing, std::shared_ptr<UserDictionary> userDictionary,
                             const ProviderMaker& makeProviders, Clock clock, TimerMaker makeTimer)
    : clock_(std::move(clock)),
      makeTimer_(std::move(makeTimer)),
      userDictionary_(std::move(userDictionary)),
      currentKeyboardType_(*this, KeyboardType::shavian(typing.choice())),
      keyboardNameSplash_(makeTimer_, [this](bool shown) { showKeyboardNameSplash_.set(shown); }),
      loadedShavianLayout_(std::move(typing)),
      layout_(*this, createLayout(loadedShavianLayout_)),
      lastPopupDate_(clock_()) {
    lifecycleLog().notice("KeyboardState first used: initializing");
    if (!userDictionary_) {
        fatal("The keyboard state was made without a user dictionary");
    }
    VelkFonts::registerFonts();
    // Needs the finished layout, since activeLayer() stops the program when the chosen layer is
    // not in it.
    providers_ = std::make_shared<const KeyboardWordProviders>(makeProviders(activeLayer(), layout().ligatures));
    wordLookupDictionary_ = makeWordLookupDictionary(providers_);
    // Passes changes of the conditions on as changes of this state, so observers of the state need
    // not watch the conditions as well.
    conditionsRelay_ = conditions_.objectWillChange().subscribe([this] { objectWillChange().send(); });
    lifecycleLog().notice("KeyboardState initialized");
}

const Log& KeyboardState::lifecycleLog() {
    static const Log log(logSubsystem, "Lifecycle");
    return log;
}

// Returns early for a layout that types the same, which avoids rebuilding the layers and the
// correction data. Both the loaded layout and the built one must be replaced before the provider
// is updated, because activeLayer() takes the name from the first and looks it up in the second.
void KeyboardState::load(const SelectedShavianLayout& layout) {
    if (loadedShavianLayout_.typesSame(layout)) {
        return;
    }
    loadedShavianLayout_ = layout;
    layout_.set(createLayout(loadedShavianLayout_));
    // The Latin provider corrects QWERTY slips whatever the Shavian layout.
    providers_->shavian().updateLayout(LayoutCorrectionData(activeLayer(), this->layout().ligatures));
}

// The reference points into the current layout, so it must not be kept across a load().
const KeyLayerModel& KeyboardState::activeLayer() const {
    const std::string_view name = loadedShavianLayout_.choice().layerName();
    const KeyLayerModel* const active = layout_.get().layer(name);
    if (active == nullptr) {
        fatal("Active Shavian layer '" + std::string(name) + "' missing from loaded layout");
    }
    return *active;
}

std::string_view KeyboardState::layerName(const KeyboardType& kind) const {
    switch (kind.kind()) {
        case KeyboardType::Kind::qwerty:
            return qwertyLayerName;
        case KeyboardType::Kind::numbers:
            return numbersLayerName;
        case KeyboardType::Kind::shavian:
            break;
    }
    return kind.layout()->layerName();
}

// Returns a layer without rows and with the default configuration when the layout has none of that
// name, where activeLayer() would stop the program.
KeyLayerModel KeyboardState::layer(const KeyboardType& kind) const {
    const std::string_view name = layerName(kind);
    if (const KeyLayerModel* found = layout_.get().layer(name)) {
        return *found;
    }
    return KeyLayerModel(std::string(name), {}, KeyboardConfig::defaults());
}

// Sees through the numbers layer: on numbers entered from QWERTY the answer is QWERTY.
KeyboardState::KeyboardType KeyboardState::lastBaseLayer() const {
    if (!isNumbersLayerActive()) {
        return currentKeyboardType();
    }
    // Only switchKeyboard enters the numbers layer, and it always remembers the layer left.
    if (!previousLayer()) {
        fatal("On the numbers layer with no layer it was entered from");
    }
    return *previousLayer();
}

// Judged from the base layer, so on numbers entered from QWERTY the opposite is Shavian.
KeyboardState::KeyboardType KeyboardState::oppositeScriptLayer() const {
    if (lastBaseLayer().kind() == KeyboardType::Kind::qwerty) {
        return KeyboardType::shavian(loadedShavianLayout_.choice());
    }
    return KeyboardType::qwerty();
}

// False on the numbers layer even when it was entered from Shavian;
// isTypingOnLoadedShavianLayout() is true there.
bool KeyboardState::isShavianMode() const {
    return currentKeyboardType() == KeyboardType::shavian(loadedShavianLayout_.choice());
}

bool KeyboardState::isNumbersLayerActive() const { return currentKeyboardType().kind() == KeyboardType::Kind::numbers; }

void KeyboardState::switchKeyboard(const KeyboardType& target) {
    switch (target.kind()) {
        case KeyboardType::Kind::numbers:
            // The layer being left has to be stored before the current type is overwritten below.
            // Without the check, a second switch to numbers would store numbers itself, and
            // returning would lead nowhere.
            if (!isNumbersLayerActive()) {
                setPreviousLayer(currentKeyboardType());
            }
            break;
        case KeyboardType::Kind::shavian:
            // Arriving on Shavian drops the user's override of automatic capitals; arriving on
            // numbers or QWERTY keeps it.
            setDidOverrideAutoCapitalization(false);
            break;
        case KeyboardType::Kind::qwerty:
            break;
    }
    setCurrentKeyboardType(target);
    // Reached for every target, including the layer already shown.
    modifyShiftKeyState([](ShiftKeyState& shift) { shift.layerChanged(); });
}

void KeyboardState::returnToPreviousLayer() {
    // A "123", "abc" or "capslock" key without a target asks for this from any layer, so it is outside data.
    if (!previousLayer()) {
        lifecycleLog().error("returnToPreviousLayer called off the numbers layer (currently " +
                             std::string(layerName(currentKeyboardType())) + ")");
        return;
    }
    const KeyboardType target = *previousLayer();
    switchKeyboard(target);
}

// A missing or empty target means going back, and a name that matches none of the four leaves the
// layer as it is. For example, "other-script" pressed on numbers entered from Shavian goes to
// QWERTY.
void KeyboardState::switchLayer(const std::optional<std::string>& target) {
    if (!target || target->empty()) {
        returnToPreviousLayer();
    } else if (*target == mainLayerName) {
        switchKeyboard(KeyboardType::shavian(loadedShavianLayout_.choice()));
    } else if (*target == numbersLayerName) {
        switchKeyboard(KeyboardType::numbers());
    } else if (*target == qwertyLayerName) {
        switchKeyboard(KeyboardType::qwerty());
    } else if (*target == otherScriptLayerName) {
        switchKeyboard(oppositeScriptLayer());
    }
}

std::string KeyboardState::currentKeyboardName() const {
    switch (currentKeyboardType().kind()) {
        case KeyboardType::Kind::qwerty:
            return "Velk Keys";
        case KeyboardType::Kind::numbers:
            return "Numbers";
        case KeyboardType::Kind::shavian:
            break;
    }
    return loadedShavianLayout_.displayName();
}

// Only the American dictionary gives the US label; any other selection gives the GB one. Off the
// Shavian layers the dictionary is not consulted.
std::string KeyboardState::spacebarLanguageIndicator() const {
    if (currentKeyboardType().kind() != KeyboardType::Kind::shavian) {
        return "EN";
    }
    return UserSettings::selectedDictionary() == UserSettings::Dictionary::shavianAmerican ? "EN (US)" : "EN (GB)";
}

void KeyboardState::raiseKeyboardNameSplash() { keyboardNameSplash_.raise(); }

// Covers only a latched or held shift key; capitals proposed by the host do not count here, but
// they do feed into shiftState().
bool KeyboardState::isShifted() const {
    const ShiftKeyState::Case shift = shiftKeyState().kind();
    return shift == ShiftKeyState::Case::latched || shift == ShiftKeyState::Case::held;
}

bool KeyboardState::characterTypedWhileShiftHeld() const {
    return shiftKeyState().isHeld() && shiftKeyState().typedCharacter();
}

namespace {

// The host is held weakly, so it may be gone; without one there are no automatic capitals.
bool hostProposesAutoCapital(const std::weak_ptr<KeyboardHost>& presentingHost) {
    const std::shared_ptr<KeyboardHost> host = presentingHost.lock();
    return host && host->proposesAutoCapital();
}

}  // namespace

bool KeyboardState::isAutoCapitalized() const {
    return !didOverrideAutoCapitalization() && hostProposesAutoCapital(presentingHost_);
}

// Derived afresh at each call from the shift key, the layer and the host's current proposal, so
// there is no stored result to keep in step.
ShiftState KeyboardState::shiftState() const {
    return ShiftStateDerivation{.shiftKey = shiftKeyState(),
                                .locksLatinLettersOnly = locksLatinLettersOnly_,
                                .isOnLatinLayer = currentKeyboardType().kind() == KeyboardType::Kind::qwerty,
                                .didOverrideAutoCapitalization = didOverrideAutoCapitalization(),
                                .hostProposesAutoCapital = hostProposesAutoCapital(presentingHost_)}
        .shiftState();
}

bool KeyboardState::isTypingOnLoadedShavianLayout() const {
    return lastBaseLayer() == KeyboardType::shavian(loadedShavianLayout_.choice());
}

bool KeyboardState::formsLigatures() const { return isTypingOnLoadedShavianLayout(); }

// The character a ligature could join with. Nothing is returned when the base layer is not the
// loaded Shavian layout or the next ligature is suppressed, and callers then get the plain
// legends.
std::optional<std::string> KeyboardState::ligatureAnchor() const {
    if (!isTypingOnLoadedShavianLayout() || suppressesNextLigature()) {
        return std::nullopt;
    }
    return precedingCharacter();
}

// Takes the dictionary of the base layer, so on numbers it stays that of the layer they were
// entered from. A layer that names none falls back to the British Shavian one, so a value is
// always returned.
std::optional<std::string> KeyboardState::typingDictionary() const {
    const KeyLayerModel typedOn = layer(lastBaseLayer());
    return typedOn.config().dictionary.value_or(std::string(rawValue(UserSettings::Dictionary::shavianBritish)));
}

void KeyboardState::followSelectedDictionary() const { providers_->follow(UserSettings::selectedDictionary()); }

// The flag limits this to one observer however often it is called. The observer holds the
// providers weakly, so it does not keep them alive and skips the update once they are gone.
void KeyboardState::startUserWordSync() {
    if (isFollowingUserWords_) {
        return;
    }
    isFollowingUserWords_ = true;
    userDictionary_->observeChanges(
        [providers = std::weak_ptr<const KeyboardWordProviders>(providers_)](const UserDictionary::Words& words) {
            if (const auto alive = providers.lock()) {
                alive->updateUserWords(words);
            }
        });
}

void KeyboardState::refreshUserWords() const { providers_->updateUserWords(userDictionary_->refresh()); }

void KeyboardState::addUserWord(std::string_view word) const {
    // Hands the words returned by the dictionary straight to the providers, so this works without
    // startUserWordSync() having been called.
    providers_->updateUserWords(userDictionary_->add(word));
}

void KeyboardState::removeUserWord(std::string_view word) const {
    providers_->updateUserWords(userDictionary_->remove(word));
}

// Forgets the swiped word as a side effect when text is selected or the text before the caret no
// longer fits it. Once forgotten it does not come back, even if the caret returns to the word.
std::optional<SwipedWord> KeyboardState::liveSwipedWord(const TextInputContext& in) {
    if (!swipedWord_) {
        return std::nullopt;
    }
    const std::optional<std::string> selected = in.selectedText();
    if ((selected && !selected->empty()) || !swipedWord_->isLive(in.documentContextBeforeInput())) {
        swipedWord_.reset();
        return std::nullopt;
    }
    return swipedWord_;
}

void KeyboardState::lookUp(const AutocompleteSuggestion& suggestion) {
    setWordLookup(WordLookup(suggestion, userWord(suggestion.text())));
}

// The order of the checks matters. With a word lookup open, a tap only closes it; with a swipe
// strip open, a tap does nothing. A null host is therefore accepted in those two cases and stops
// the program in any other.
void KeyboardState::select(const AutocompleteSuggestion& suggestion, TypingHost* host,
                           const AutocompleteContext& autocompleteContext) {
    if (wordLookup()) {
        setWordLookup(std::nullopt);
        return;
    }
    if (swipeStrip()) {
        return;
    }
    if (host == nullptr) {
        fatal("Suggestion tapped with no host to insert it into");
    }
    TextInputContext& document = host->document();
    // Suggestions computed for other text than what now stands before the caret are not inserted.
    // The update at the end still runs, so new ones can replace them.
    if (autocompleteContext.describes(document.documentContextBeforeInput())) {
        const std::optional<SwipedWord> swiped = liveSwipedWord(document);
        // Only one of the swipe's own readings can stand in for it; any other pick replaces the caret word.
        if (swiped && std::ranges::find(swiped->candidates, suggestion.text()) != swiped->candidates.end()) {
            // The result is kept as the current swiped word, so a further tap can exchange it for
            // another reading.
            swipedWord_ = SwipedWordCommit::replaceSwipedWord(document, *swiped, suggestion.text());
        } else {
            swipedWord_.reset();
            WordCommit::commitSuggestion(document, suggestion.text(), host->currentCaretWord());
        }
    }
    host->triggerAutocompleteUpdate();
}

void KeyboardState::showPopup(const KeyModel& forKey, const std::vector<std::string>& alternates, const Rect& at) {
    if (unitKeyWidth() <= 0) {
        lifecycleLog().error("Popup suppressed: keyboard dimensions not yet calculated");
        return;
    }
    // Marks this popup as newer than any pending delayed hide, whose timer then leaves it open;
    // see hidePopupWithDelay.
    lastPopupDate_ = clock_();
    const double fontSize =
        std::min(KeyboardFontScaling::renderedCharacterLegendSize(unitKeyWidth(), unitKeyHeight(),
                                                                  displayShortDimension() <= largestPreviewDisplay) *
                     KeyboardFontScaling::legendSizeFactor,
                 KeyboardFontScaling::characterPreviewFontSize);
    hideCharacterPreview(forKey);
    // Measured once from all the alternates; moving the selection later changes only the index,
    // not the geometry.
    KeyCalloutGeometry geometry(KeyCalloutGeometry::contentWidths(forKey, alternates, fontSize), fontSize, at,
                                keyboardWidth());
    popupSession_.set(
        PopupSession{.ownerKey = forKey, .alternates = alternates, .keyFrame = at, .geometry = std::move(geometry)});
}

// The legends are worked out on reading, so an open popup follows changes of the shift state and
// the ligature anchor.
std::optional<PopupInfo> KeyboardState::activePopup() const {
    const std::optional<PopupSession>& session = popupSession_.get();
    if (!session) {
        return std::nullopt;
    }
    const std::optional<std::string> anchor = ligatureAnchor();
    return session->info(shiftState(), anchor);
}

// Returning early on an unchanged index limits the haptic and the change notice to real moves:
// with cell 1 selected, drags landing on cells 1, 1 and 2 give one of each.
void KeyboardState::updatePopupSelection(const KeyModel& forKey, const Size& dragTranslation) {
    const std::optional<PopupSession>& session = popupSession_.get();
    if (!session || !session->isOwned(forKey)) {
        return;
    }
    const std::size_t index = session->cellIndex(dragTranslation);
    if (index == session->selectedIndex) {
        return;
    }
    KeyHaptics::selectionChange();
    popupSession_.modify([index](std::optional<PopupSession>& open) { open->selectedIndex = index; });
}

// Stores the key's own legend under the shift state and anchor of this moment. A later call keeps
// the first one, so the stored legend stays that of the lift.
void KeyboardState::freezePopupKeyCell(const KeyModel& forKey) {
    const std::optional<PopupSession>& session = popupSession_.get();
    if (!session || !session->isOwned(forKey) || session->keyCellLegendAtLift) {
        return;
    }
    const std::optional<std::string> anchor = ligatureAnchor();
    std::string legend = session->keyCellLegend(shiftState(), anchor);
    popupSession_.modify(
        [&legend](std::optional<PopupSession>& open) { open->keyCellLegendAtLift = std::move(legend); });
}

std::optional<std::string> KeyboardState::selectedPopupAlternate(const KeyModel& forKey) const {
    const std::optional<PopupSession>& session = popupSession_.get();
    if (!session || !session->isOwned(forKey)) {
        return std::nullopt;
    }
    return session->selectedAlternate();
}

// Closes the popup whichever key owns it, and cancels a delayed hide that would otherwise fire
// later.
void KeyboardState::hidePopup() {
    popupHideTimer_.invalidate();
    popupSession_.set(std::nullopt);
}

// Lets the popup stay a moment after the key is released. The closure compares times: a hide
// stamped 10.00 followed by a popup shown at 10.02 finds 10.02 > 10.00 and leaves the new popup
// alone, whereas with no newer popup the dates are equal and it closes.
void KeyboardState::hidePopupWithDelay(const KeyModel& forKey) {
    const std::optional<PopupSession>& session = popupSession_.get();
    if (!session || !session->isOwned(forKey)) {
        return;
    }
    const double stamp = clock_();
    lastPopupDate_ = stamp;
    popupHideTimer_ = makeTimer_(minimumVisibleDuration, false, [this, stamp] {
        if (lastPopupDate_ <= stamp) {
            popupSession_.set(std::nullopt);
        }
    });
}

// Nothing is shown for keys other than character keys, or before the keyboard has a size, when the
// unit width is still 0.
void KeyboardState::showCharacterPreview(const KeyModel& forKey, const Rect& at) {
    if (!UserSettings::characterPreview() || displayShortDimension() > largestPreviewDisplay ||
        forKey.keyType() != KeyType::character || unitKeyWidth() <= 0) {
        return;
    }
    previewCharacter(forKey.output(shiftState()), forKey, at);
}

void KeyboardState::previewCharacter(const std::string& typing, const KeyModel& of, const Rect& at) {
    const std::u32string scalars = text::scalars(typing);
    // Also true for an empty string, so a key that types nothing or only a space clears the
    // preview, even one belonging to another key.
    if (std::ranges::all_of(scalars, [](char32_t scalar) { return text::isWhitespace(scalar); })) {
        characterPreview_.set(std::nullopt);
        return;
    }
    characterPreview_.set(
        CharacterPreview{.ownerKeyIdentifier = of.identifier(), .binding = KeyBinding(typing), .keyFrame = at});
}

// Updates the popup and the preview separately, each only if this key owns it. Arming stores the
// slide output in the popup, and disarming removes it. A popup's key armed without offering a
// swipe down stops the program.
void KeyboardState::previewSwipeDownShift(const KeyModel& forKey, bool armed) {
    const std::optional<PopupSession>& session = popupSession_.get();
    if (session && session->isOwned(forKey)) {
        if (armed && !forKey.offersSwipeDown()) {
            fatal("A swipe-down armed on key '" + forKey.identifier() + "', which offers none");
        }
        std::optional<std::string> output = armed ? forKey.slideOutput() : std::nullopt;
        popupSession_.modify(
            [&output](std::optional<PopupSession>& open) { open->swipeDownOutput = std::move(output); });
    }
    const std::optional<CharacterPreview>& preview = characterPreview_.get();
    if (!preview || preview->ownerKeyIdentifier != forKey.identifier()) {
        return;
    }
    // Copied because previewCharacter replaces the preview that this frame is read from.
    const Rect frame = preview->keyFrame;
    // Disarming restores what the key types under the current shift state. A key armed without a
    // slide output keeps the preview it has.
    if (!armed) {
        previewCharacter(forKey.output(shiftState()), forKey, frame);
    } else if (forKey.slideOutput()) {
        previewCharacter(*forKey.slideOutput(), forKey, frame);
    }
}

std::optional<CharacterPreviewCallout> KeyboardState::characterPreviewCallout() const {
    const std::optional<CharacterPreview>& preview = characterPreview_.get();
    if (!preview) {
        return std::nullopt;
    }
    const std::optional<std::string> anchor = ligatureAnchor();
    // The anchor can turn the key's character into a ligature, so the width below is measured from
    // the resulting text and not from the key's binding.
    std::string legend = LigatureFormation::textProduced(preview->binding, anchor);
    if (legend.empty()) {
        return std::nullopt;
    }
    constexpr double fontSize = KeyboardFontScaling::characterPreviewFontSize;
    KeyCalloutGeometry geometry({AlternateTextWidth::layoutWidth(legend, fontSize)}, fontSize, preview->keyFrame,
                                keyboardWidth());
    return CharacterPreviewCallout{.legend = std::move(legend), .geometry = std::move(geometry)};
}

// The owner check matters when presses overlap: if B is pressed before A is lifted, the preview is
// already B's, and lifting A must leave it in place.
void KeyboardState::hideCharacterPreview(const KeyModel& forKey) {
    const std::optional<CharacterPreview>& preview = characterPreview_.get();
    if (preview && preview->ownerKeyIdentifier == forKey.identifier()) {
        characterPreview_.set(std::nullopt);
    }
}

void KeyboardState::hideKeyPopups() {
    hidePopup();
    characterPreview_.set(std::nullopt);
}

// Drops everything tied to fingers on the keys but keeps the layer, the swiped word and the word
// lookup. The shift key is told only if it was pressed. Calling hidePopup() rather than just
// clearing the session also cancels the pending hide timer.
void KeyboardState::clearTouchInteractionState() {
    if (shiftKeyPressed()) {
        modifyShiftKeyState([](ShiftKeyState& shift) { shift.allTouchesEnded(); });
    }
    setPressedKeyIdentifiers({});
    swipeDownProgressByKey_.set({});
    setSpacebarTrackpadSession(nullptr);
    setSwipeStrip(std::nullopt);
    hidePopup();
    characterPreview_.set(std::nullopt);
}

}  // namespace velk
