/*
 * Turns key events into edits of the host's text and updates of the shared keyboard state. Apart
 * from the delete repeat, typing happens on release: handleRelease leads to performRelease, which
 * picks the popup's choice, the swipe-down output or the key's own action. Plain output goes
 * through insertText, while space, return and tab first try an automatic correction. The keyboard
 * state carries the popup, the trackpad, the swiped word and the ligature suppression from one
 * event to the next. Document and host may be null at any step, so each use checks for that.
 */
#include "Keyboard/KeyActionController.hpp"

#include "Core/Keys/KeyType.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Suggestions/AppliedCorrection.hpp"
#include "Core/Suggestions/AutoCorrectionRevert.hpp"
#include "Core/Suggestions/WordCommit.hpp"
#include "Core/Swipe/SwipedWordCommit.hpp"
#include "Core/Typing/BackspaceUndo.hpp"
#include "Core/Typing/DoubleSpaceHandler.hpp"
#include "Core/Typing/FractionFormation.hpp"
#include "Core/Typing/LigatureFormation.hpp"
#include "Core/Typing/PunctuationSpacing.hpp"
#include "Keyboard/KeyClicks.hpp"
#include "Keyboard/KeyHaptics.hpp"
#include "Keyboard/SpacebarTrackpadSession.hpp"
#include "Platform/Foundation/Log.hpp"
#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace velk {

namespace {

bool isOneOf(std::string_view role, std::initializer_list<std::string_view> roles) {
    return std::ranges::find(roles, role) != roles.end();
}

bool isWhitespaceRole(std::string_view role) { return isOneOf(role, {"space", "return", "tab"}); }

// Gives an empty string both without a document and when the document reports no context, so
// callers cannot tell the two apart.
std::string textBefore(const TextInputContext* proxy) {
    return proxy == nullptr ? std::string() : proxy->documentContextBeforeInput().value_or(std::string());
}

}  // namespace

KeyActionController::KeyActionController(std::shared_ptr<KeyboardState> keyboardState, HostProvider hostProvider,
                                         DocumentProvider documentProvider)
    : keyboardState_(std::move(keyboardState)),
      hostProvider_(std::move(hostProvider)),
      documentProvider_(std::move(documentProvider)) {}

const Log& KeyActionController::logger() {
    static const Log log(logSubsystem, "KeyActions");
    return log;
}

TextInputContext* KeyActionController::proxy() const {
    TextInputContext* document = documentProvider_();
    if (document == nullptr) {
        logger().error("Keystroke dropped: the keyboard controller that owns this view is gone");
    }
    return document;
}

// Decides whether a press of delete stays silent. A missing document does not count as empty, so
// feedback still plays, and a non-empty selection counts as deletable even with nothing before the
// caret.
bool KeyActionController::hasNothingToDelete(const TextInputContext* in) {
    if (in == nullptr) {
        return false;
    }
    const std::optional<std::string> selected = in->selectedText();
    if (selected && !selected->empty()) {
        return false;
    }
    const std::optional<std::string> before = in->documentContextBeforeInput();
    return !before || before->empty();
}

void KeyActionController::playPressFeedback(const KeyModel& key) {
    if (key.isDeleteKey() && hasNothingToDelete(proxy())) {
        return;
    }
    if (key.isReturnKey() && !keyboardState_->returnKeyFace().isEnabled) {
        return;
    }
    KeyHaptics::keyPress();
    const TypingHost* current = host();
    KeyClicks::play(key, current != nullptr && current->hasFullAccess());
}

void KeyActionController::handlePress(const KeyModel& key) {
    playPressFeedback(key);
    const std::string role = text::lowercased(key.identifier());
    // Shift changes state at touch-down and has its counterpart in releaseShift; other keys wait
    // for their release or a repeat.
    if (role == "shift" || role == "shift2") {
        keyboardState_->modifyShiftKeyState([](ShiftKeyState& state) { state.shiftPressed(); });
    }
}

void KeyActionController::handleLongPress(const KeyModel& key, const Rect& visualKeyFrame) {
    if (key.isReturnKey() && !keyboardState_->returnKeyFace().isEnabled) {
        return;
    }
    KeyHaptics::longPress();
    if (key.keyType() == KeyType::space) {
        // The session's presence in the keyboard state is what turns the later drags of this press
        // into caret moves, until handleRelease clears it.
        keyboardState_->setSpacebarTrackpadSession(std::make_shared<SpacebarTrackpadSession>(keyboardState_->clock()));
        return;
    }
    if (key.keyType() != KeyType::character) {
        return;
    }
    const std::optional<std::vector<std::string>> alternates = key.alternatives(keyboardState_->shiftState());
    // Without alternates no popup opens, and the release types the key as usual.
    if (alternates && !alternates->empty()) {
        keyboardState_->showPopup(key, *alternates, visualKeyFrame);
    }
}

void KeyActionController::handleDrag(const KeyModel& key, Size translation, Point startLocation, Point currentLocation,
                                     double elapsedSinceTouchDown, SwipeDownShiftTouch& swipeDownShift) {
    if (key.keyType() == KeyType::space) {
        // With a session the drag goes to it alone, so a space bar used as a trackpad neither arms
        // a swipe-down nor moves a popup selection. Without one, the space bar is treated like the
        // other keys below.
        if (const std::shared_ptr<SpacebarTrackpadSession> trackpad = keyboardState_->spacebarTrackpadSession()) {
            trackpad->handleDrag(startLocation, currentLocation, proxy());
            return;
        }
    }
    // Passed as a callable, so the document is read only if offersSlideFace asks. It answers
    // nothing when ligatures are off or no context is reported.
    const auto precedingCharacter = [this]() -> std::optional<std::string> {
        if (!keyboardState_->formsLigatures()) {
            return std::nullopt;
        }
        const TextInputContext* document = proxy();
        const std::optional<std::string> before = document ? document->documentContextBeforeInput() : std::nullopt;
        return before ? text::lastGrapheme(*before) : std::nullopt;
    };
    if (key.offersSwipeDown() && key.offersSlideFace(precedingCharacter)) {
        // Kept from before the drag, so the haptic and the preview react to a change of the armed
        // state and not to every move. Arming gives a tap, disarming only takes the preview back.
        const bool wasArmed = swipeDownShift.isArmed;
        // The gesture is measured against the key's own width: a unit width of 40 and a key 1.5
        // units wide give 60.
        swipeDownShift.drag(translation, keyboardState_->unitKeyWidth() * key.width(), elapsedSinceTouchDown);
        const double progress = swipeDownShift.progress;
        keyboardState_->modifySwipeDownProgressByKey(
            [&](std::map<std::string, double>& byKey) { byKey[key.identifier()] = progress; });
        if (swipeDownShift.isArmed != wasArmed) {
            if (swipeDownShift.isArmed) {
                KeyHaptics::shiftActivation();
            }
            keyboardState_->previewSwipeDownShift(key, swipeDownShift.isArmed);
        }
    }
    keyboardState_->updatePopupSelection(key, translation);
}

// Must run after the deletion, since it hands on the text that is left before the caret. A null
// proxy passes an empty string.
void KeyActionController::noteDeletion(TextInputContext* proxy) {
    AutoCorrectionRevert::noteDeletion(textBefore(proxy));
}

void KeyActionController::handleRepeat(const KeyModel& key) {
    // A tick that finds the key no longer among the pressed ones must not delete anything.
    if (text::lowercased(key.identifier()) != "delete" ||
        !keyboardState_->pressedKeyIdentifiers().contains(key.identifier())) {
        return;
    }
    playPressFeedback(key);
    TextInputContext* document = proxy();
    if (document != nullptr) {
        // With the setting on, a swiped word that is still live goes in one step; otherwise one
        // backward deletion is made. Unlike handleDelete, a repeat neither consults recorded undo
        // steps nor decomposes fractions.
        const std::optional<SwipedWord> swiped =
            UserSettings::deleteSlideToTypeByWord() ? keyboardState_->liveSwipedWord(*document) : std::nullopt;
        if (swiped) {
            SwipedWordCommit::deleteSwipedWord(*document, *swiped);
        } else {
            document->deleteBackward();
        }
    }
    // Undo steps recorded earlier describe text the repeat has just changed, so they must not be
    // offered to a later backspace.
    BackspaceUndo::resetState();
    if (TypingHost* current = host()) {
        current->checkAutoShift();
    }
    noteDeletion(document);
}

void KeyActionController::releaseShift(double releasedAt) {
    bool completesDoubleTap = false;
    // Only a release that could engage caps lock reaches the gesture, so other releases of shift
    // do not count towards a double tap.
    if (keyboardState_->shiftKeyState().releaseCouldEngageCapsLock()) {
        completesDoubleTap = capsLockGesture_.shiftReleased(releasedAt);
    }
    // Read before the state changes below, because the release itself may alter the answer.
    const bool proposesAutoCapital = keyboardState_->isAutoCapitalized();
    ShiftReleaseOutcome outcome = ShiftReleaseOutcome::none;
    keyboardState_->modifyShiftKeyState(
        [&](ShiftKeyState& state) { outcome = state.shiftReleased(completesDoubleTap, proposesAutoCapital); });
    // A declined capital is remembered until performRelease clears it for a key other than delete.
    if (outcome == ShiftReleaseOutcome::declinedAutoCapital) {
        keyboardState_->setDidOverrideAutoCapitalization(true);
    } else if (outcome == ShiftReleaseOutcome::releasedCapsLock) {
        // Resetting keeps the tap that ended caps lock from serving as the first half of another
        // double tap.
        capsLockGesture_.reset();
    }
}

void KeyActionController::handleRelease(const KeyModel& key, SwipeDownShiftRelease swipeDownShift, bool afterRepeat,
                                        double releasedAt) {
    // Erased ahead of the early returns, so a disabled return key or a shift key leaves no
    // progress behind either.
    keyboardState_->modifySwipeDownProgressByKey(
        [&](std::map<std::string, double>& byKey) { byKey.erase(key.identifier()); });
    if (key.isReturnKey() && !keyboardState_->returnKeyFace().isEnabled) {
        keyboardState_->hidePopupWithDelay(key);
        return;
    }
    const std::string role = text::lowercased(key.identifier());
    if (role == "shift" || role == "shift2") {
        releaseShift(releasedAt);
        return;
    }
    // Lowered for each release, so only an insertText made during this one can raise it. Shift has
    // returned before this point and therefore leaves a waiting suppression alone.
    hasTypedSuppressor_ = false;
    if (role == "delete" || isWhitespaceRole(role)) {
        PunctuationSpacing::resetState();
    }
    // The local pointer keeps the session alive after the keyboard state lets go of it, so
    // didMoveCursor can still be asked.
    const std::shared_ptr<SpacebarTrackpadSession> trackpad =
        key.keyType() == KeyType::space ? keyboardState_->spacebarTrackpadSession() : nullptr;
    if (trackpad) {
        keyboardState_->setSpacebarTrackpadSession(nullptr);
    }
    // A space bar that moved the caret types nothing.
    if (!trackpad || !trackpad->didMoveCursor()) {
        // Also reached by a space bar held long without moving the caret, which then types its
        // space.
        performRelease(key, role, swipeDownShift, afterRepeat);
    }
    // Cleared only after the key has performed, because delete, insertText and the automatic
    // correction all look at the live swiped word. Other keys of the special type leave it in
    // place.
    if (key.keyType() != KeyType::special || role == "delete" || isWhitespaceRole(role)) {
        keyboardState_->setSwipedWord(std::nullopt);
    }
    // Carries the suppressor over to the next key. It lasts for one release that gets this far:
    // the suppressor raises it, and the following key uses it and lowers it again, unless that key
    // is a suppressor too.
    if (hasTypedSuppressor_ != keyboardState_->suppressesNextLigature()) {
        keyboardState_->setSuppressesNextLigature(hasTypedSuppressor_);
    }
}

void KeyActionController::performRelease(const KeyModel& key, const std::string& role,
                                         SwipeDownShiftRelease swipeDownShift, bool afterRepeat) {
    if (!swipeDownShift.commitsShiftedOutput()) {
        keyboardState_->previewSwipeDownShift(key, false);
    }
    keyboardState_->freezePopupKeyCell(key);
    const std::optional<PopupInfo> popup = keyboardState_->activePopup();
    // The popup wins over the swipe-down, and the swipe-down over the key itself, but only if the
    // popup belongs to this key. Index 0 counts as no choice: with three characters, 1 and 2
    // insert the second and third, while 0 and anything from 3 up fall through to the branches
    // below.
    if (popup && popup->ownerKeyIdentifier == key.identifier() && popup->selectedIndex != 0 &&
        popup->selectedIndex < popup->characters.size()) {
        insertText(popup->characters[popup->selectedIndex], std::nullopt);
    } else if (swipeDownShift.commitsShiftedOutput() && key.offersSwipeDown()) {
        insertText(key.slideOutput().value_or(std::string()), std::nullopt);
    } else {
        handleKeyPress(key, afterRepeat);
    }
    // Checked after the key has performed, as handleSpace may already have left the numbers layer.
    if (key.returnsToPreviousLayer() && keyboardState_->isNumbersLayerActive()) {
        keyboardState_->returnToPreviousLayer();
    }
    // A capital declined with shift stays declined through deletions, and any other key performed
    // here lifts that.
    if (role != "delete") {
        keyboardState_->setDidOverrideAutoCapitalization(false);
    }
    keyboardState_->hidePopupWithDelay(key);
    // For space and return the host has just been asked to check auto shift, and characterTyped
    // could use up the capital it proposed.
    if (role != "space" && role != "return") {
        keyboardState_->modifyShiftKeyState([](ShiftKeyState& state) { state.characterTyped(); });
        capsLockGesture_.reset();
    }
}

void KeyActionController::handleKeyPress(const KeyModel& key, bool afterRepeat) {
    const std::string role = text::lowercased(key.identifier());
    if (role == "shift" || role == "shift2") {
        return;
    }
    if (role == "capslock") {
        // Under the current conditions a caps lock key may act as a layer switch; it toggles caps
        // lock only when the layer names no target.
        const std::optional<std::string> target =
            keyboardState_->layer(keyboardState_->currentKeyboardType()).capsLockTarget(keyboardState_->conditions());
        if (!target) {
            keyboardState_->modifyShiftKeyState([](ShiftKeyState& state) { state.capsLockKeyTapped(); });
        } else {
            keyboardState_->switchLayer(target);
        }
    } else if (role == "delete") {
        handleDelete(afterRepeat);
    } else if (role == "space") {
        handleSpace();
    } else if (role == "return") {
        handleLineEnding("\n", true);
    } else if (role == "tab") {
        handleLineEnding("\t", false);
    } else if (role == "globe") {
        if (TypingHost* current = host()) {
            current->advanceToNextInputMode();
        }
    } else if (role == "dismiss") {
        if (TypingHost* current = host()) {
            current->hideKeyboard();
        }
    } else if (role == "123" || role == "abc") {
        keyboardState_->switchLayer(key.switchToLayer());
    } else {
        const std::string output = key.output(keyboardState_->shiftState());
        // A key without a role of its own types nothing when its output for this shift state is
        // blank.
        if (!text::isBlank(output)) {
            insertText(output, key.outputSounds());
        }
    }
}

void KeyActionController::handleDelete(bool afterRepeat) {
    TextInputContext* document = proxy();
    if (document != nullptr) {
        // After a repeat the text has already been shortened, so the release deletes nothing more.
        // It still refreshes auto shift and the suggestions, which handleRepeat does not update.
        if (!afterRepeat) {
            const std::optional<SwipedWord> swiped =
                UserSettings::deleteSlideToTypeByWord() ? keyboardState_->liveSwipedWord(*document) : std::nullopt;
            if (swiped) {
                SwipedWordCommit::deleteSwipedWord(*document, *swiped);
            } else {
                // The ordinary deletion goes in as a closure, leaving it to BackspaceUndo whether
                // to run it.
                BackspaceUndo::handleBackspace(*document, [&] { deleteDecomposing(*document); });
            }
        }
        if (TypingHost* current = host()) {
            current->checkAutoShift();
        }
        noteDeletion(document);
    }
    if (TypingHost* current = host()) {
        current->triggerAutocompleteUpdate();
    }
}

void KeyActionController::handleSpace() {
    if (TextInputContext* document = proxy()) {
        // A correction that applies has typed the space itself, so inserting it here as well would
        // give two.
        if (!checkAndPerformAutoComplete(*document, " ")) {
            // Tried while the text to convert still ends at the caret. The space follows whether
            // or not a fraction formed, so the result is dropped.
            static_cast<void>(FractionFormation::tryFormFraction(*document, " "));
            document->insertText(" ");
        }
        // Needs the new space to be in the text already, whichever branch typed it.
        DoubleSpaceHandler::checkForDoubleSpace(*document);
        if (TypingHost* current = host()) {
            current->checkAutoShift();
        }
        if (keyboardState_->isNumbersLayerActive()) {
            keyboardState_->returnToPreviousLayer();
        }
    }
    if (TypingHost* current = host()) {
        current->triggerAutocompleteUpdate();
    }
}

void KeyActionController::handleLineEnding(std::string_view ending, bool checksAutoShift) {
    TextInputContext* document = proxy();
    // The correction is tried only with a document, and on success it has already typed the
    // ending. The host is notified in either case.
    if (document != nullptr && !checkAndPerformAutoComplete(*document, ending)) {
        document->insertText(ending);
    }
    TypingHost* current = host();
    if (current != nullptr && checksAutoShift) {
        current->checkAutoShift();
    }
    if (current != nullptr) {
        current->triggerAutocompleteUpdate();
    }
}

void KeyActionController::insertText(std::string_view text, const std::optional<KeyBinding>& sounding) {
    TextInputContext* document = proxy();
    if (document == nullptr) {
        return;
    }
    const KeyBinding binding(text);
    if (binding.isLoneSuppressor()) {
        // A lone suppressor leaves the text untouched; handleRelease stores the flag for the next
        // key.
        hasTypedSuppressor_ = true;
        return;
    }
    // A letter tapped after a swiped word starts a new word, so where needsLeadingSpace agrees,
    // tapping a after a swiped "hello" gives "hello a".
    if (binding.typesWordCharacter() && keyboardState_->liveSwipedWord(*document) &&
        SwipedWord::needsLeadingSpace(textBefore(document), document->keyboardType())) {
        document->insertText(" ");
    }
    // This step and the fraction change the text before the caret, so both come before the glyph
    // goes in.
    PunctuationSpacing::checkAndDeleteSpaceBeforePunctuation(binding.glyph, *document);
    if (binding.isWordBoundary()) {
        static_cast<void>(FractionFormation::tryFormFraction(*document, binding.glyph));
    }
    TypingHost* current = host();
    // A key with a sounding always reports the insertion to the host; other text reports it only
    // when a ligature formed.
    if (sounding) {
        LigatureFormation::insertSound(*sounding, *document);
        if (current != nullptr) {
            current->characterWasInserted();
        }
    } else {
        // Any one of three reasons prevents a ligature: the binding itself, a suppressor typed by
        // the key before, or ligatures being switched off.
        const bool suppressing =
            binding.suppressesLigature || keyboardState_->suppressesNextLigature() || !keyboardState_->formsLigatures();
        const bool formed = LigatureFormation::insertTextWithLigatureCheck(binding.glyph, *document, suppressing);
        if (formed && current != nullptr) {
            current->characterWasInserted();
        }
    }
    if (TypingHost* after = host()) {
        after->triggerAutocompleteUpdate();
    }
}

bool KeyActionController::checkAndPerformAutoComplete(TextInputContext& document, std::string_view character) {
    TypingHost* current = host();
    // A swiped word is never corrected automatically.
    if (current == nullptr || !current->mayCorrectWord() || keyboardState_->liveSwipedWord(document)) {
        return false;
    }
    // Taken before the correction edits the text, to go with the undo step that takes the
    // correction back. If "teh" becomes "the", this holds "teh" and secondKey, read after the
    // correction, holds "the".
    const std::optional<std::string> firstKey = document.documentContextBeforeInput();
    const std::optional<CaretWord> caretWord = current->currentCaretWord();
    if (!caretWord || !WordCommit::applyCorrection(document, *caretWord)) {
        return false;
    }
    bool mayRecordSeparator = false;
    if (AutoCorrectionRevert::hasApplied() && UserSettings::backspaceUndoesCorrection()) {
        // Described with an empty separator, since none has been typed yet. The closure takes the
        // correction by move because it may run long after this function has returned.
        if (std::optional<AppliedCorrection> correction = AppliedCorrection::of(*caretWord, "")) {
            BackspaceUndo::record(firstKey, document, [taken = std::move(*correction)](TextInputContext& in) {
                WordCommit::takeBack(in, taken);
            });
        }
        mayRecordSeparator = true;
    }
    const std::optional<std::string> secondKey = document.documentContextBeforeInput();
    document.insertText(character);
    // The correction is described again, now with the separator, for the host. The separator's own
    // undo step is recorded after the correction's, in the order the edits were made.
    if (AutoCorrectionRevert::hasApplied()) {
        if (const std::optional<AppliedCorrection> correction = AppliedCorrection::of(*caretWord, character)) {
            current->wordWasCorrected(*correction);
            if (mayRecordSeparator) {
                BackspaceUndo::record(secondKey, document, [](TextInputContext& in) { in.deleteBackward(); });
            }
        }
    }
    // The separator is in the text by now, so callers must not insert it again, even if the host
    // was not told of a correction.
    return true;
}

void KeyActionController::deleteDecomposing(TextInputContext& proxy) {
    FractionFormation::handleBackspace(proxy, [&] { proxy.deleteBackward(); });
}

}  // namespace velk
