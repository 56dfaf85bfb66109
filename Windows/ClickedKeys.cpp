/*
 * Turns a mouse press, drag and release on the drawn keyboard into the life of one HeldKey. A
 * press looks up the cell under the pointer and begins a key there, drags move that key, and the
 * release types it and then hides its popup. The methods share heldKey_, which is empty between
 * clicks, so a drag or release without a press does nothing. Every point is first converted with
 * the layer current at that moment.
 */
#include "Windows/ClickedKeys.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "Core/Keys/KeyType.hpp"
#include "Keyboard/KeyboardFaces.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Platform/Desktop/ModifierFlags.hpp"
#include "Server/TypingScript.hpp"
#include "Server/WordSuggestions.hpp"
#include "Windows/KeyboardViewerModel.hpp"
#include "Windows/ViewedKeyboard.hpp"

#include <optional>
#include <string>
#include <utility>

namespace velk {

namespace {

// What an Option-click types: the key's option face, never joining a ligature, or nothing when the key has
// none.
std::optional<KeyModel> optionKey(const KeyModel& key, ShiftState shiftState) {
    const std::optional<std::string> face = key.optionOutput(shiftState);
    if (!face) {
        return std::nullopt;
    }
    // The suppressor goes in front of the output only; the label stays the bare face.
    return KeyModel({.identifier = key.identifier(),
                     .primaryLabel = *face,
                     .output = std::string(KeyBinding::ligatureSuppressor) + *face,
                     .outputSounds = key.letterSounded(shiftState),
                     .width = 1,
                     .keyType = KeyType::character});
}

}  // namespace

ClickedKeys::ClickedKeys(KeyboardViewerModel& model, WordSuggestions& suggestions, Clock now, TimerMaker timers)
    : model_(model), suggestions_(suggestions), now_(std::move(now)), timers_(std::move(timers)) {}

void ClickedKeys::dropHeldKey() {
    // Emptying heldKey_ first means the liveness check given to begin() already answers false
    // while the timers and touch state are cleared.
    if (const std::unique_ptr<HeldKey> dropped = std::move(heldKey_)) {
        dropped->cancelTimers();
        model_.keyboardState().clearTouchInteractionState();
    }
}

void ClickedKeys::mouseDown(Point at, double drawnAt) {
    dropHeldKey();
    KeyboardState& keyboardState = model_.keyboardState();
    const ViewedKeyboard keyboard(keyboardState.currentLayer());
    // A click with Control or Command down types nothing, but a key still held from before has
    // been dropped by then.
    if ((model_.heldModifiers() & Modifier::controlOrCommand) != 0) {
        return;
    }
    const Point start = keyboard.natural(at, drawnAt);
    std::optional<KeyboardGrid::Cell> cell = keyboard.grid().cell(start);
    if (!cell) {
        return;
    }
    // The published modifiers carry Option only when the key map in use defines option faces, so
    // on other layouts an Option-click types the plain key.
    if (cell->key.keyType() == KeyType::character && (model_.modifiers().get() & Modifier::option) != 0) {
        std::optional<KeyModel> option = optionKey(cell->key, keyboardState.shiftState());
        if (!option) {
            return;
        }
        cell->key = std::move(*option);
    }
    keyboardState.updateKeyboardDimensions(KeyboardFaces::iPad13InchDisplay.width,
                                           KeyboardFaces::iPad13InchDisplay.height,
                                           KeyboardFaces::iPad13InchDisplay.width);
    // The callback captures the suggestions, which outlive this object, instead of this.
    WordSuggestions& suggestions = suggestions_;
    heldKey_ = std::make_unique<HeldKey>(
        std::move(*cell), start, keyboardState, suggestions.keyActions(), now_,
        [&suggestions](const std::function<void()>& action) { suggestions.perform(action); }, timers_);
    const HeldKey* key = heldKey_.get();
    heldKey_->begin(
        [self = std::weak_ptr<ClickedKeys*>(self_), key] {
            // The raw key pointer is only compared, never followed: a late callback finds either
            // this object gone or another key, or none, in heldKey_.
            const std::shared_ptr<ClickedKeys*> alive = self.lock();
            return alive && (*alive)->heldKey_.get() == key;
        },
        [] { return false; });
}

void ClickedKeys::mouseDragged(Point to, double drawnAt) {
    if (!heldKey_) {
        return;
    }
    const ViewedKeyboard keyboard(model_.keyboardState().currentLayer());
    heldKey_->drag(keyboard.natural(to, drawnAt));
}

void ClickedKeys::mouseUp() {
    const std::unique_ptr<HeldKey> released = std::move(heldKey_);
    if (!released) {
        return;
    }
    // Timers stop before the release, so a long press or repeat cannot fire for a key that is
    // being typed.
    released->cancelTimers();
    released->release();
    KeyboardState& keyboardState = model_.keyboardState();
    keyboardState.hidePopupWithDelay(released->cell().key);
    // A click on Caps Lock while the physical Caps Lock types Latin puts the drawn keyboard back where the
    // physical keys say.
    if (released->cell().key.identifier() == "capslock" && model_.choice().script == TypingScript::latin &&
        !keyboardState.isShavianMode()) {
        model_.applyChoice();
    }
}

}  // namespace velk
