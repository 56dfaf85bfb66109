/*
 * Keeps two things apart: the stored setting, which says whether the user wants the viewer, and
 * the panel, which may be off screen although the setting is on. toggle() and closed() change
 * both, while followSelectedInputSource() moves the panel alone. Each way of showing or hiding
 * goes through orderFront() or orderOut(), which also start and stop the modifier poll.
 */
#include "Windows/OnScreenKeyboardViewer.hpp"

#include "Keyboard/KeyboardState.hpp"
#include "Platform/Foundation/PropertyList.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Server/WordSuggestions.hpp"
#include "Windows/KeyboardViewerModel.hpp"

#include <utility>

namespace velk {

namespace {

constexpr std::string_view shownKey = "keyboardViewerShown";

}  // namespace

OnScreenKeyboardViewer::OnScreenKeyboardViewer(KeyboardViewerModel& model, WordSuggestions& suggestions,
                                               UserDefaults& defaults, MakePanel makePanel, Check isVelkKeysSelected,
                                               TimerMaker timers, HeldModifiers heldModifiers)
    : model_(model),
      suggestions_(suggestions),
      clicks_(model, suggestions),
      defaults_(defaults),
      makePanel_(std::move(makePanel)),
      isVelkKeysSelected_(std::move(isVelkKeysSelected)),
      timers_(std::move(timers)),
      heldModifiers_(std::move(heldModifiers)) {
    // One reading of the modifiers feeds the model here; the repeating timer starts in
    // orderFront(), and no panel is made yet.
    if (isShown()) {
        pollModifiers();
        suggestions_.setShown(true);
        model_.keyboardState().startAutocompleteLoading();
    }
}

bool OnScreenKeyboardViewer::isShown() const { return defaults_.boolForKey(shownKey); }

// Goes by the setting, not by the screen: with the setting on and the panel hidden for another
// input source, a toggle turns the setting off.
void OnScreenKeyboardViewer::toggle() {
    const bool wasShown = isShown();
    if (wasShown) {
        orderOut();
    } else {
        orderFront();
    }
    remember(!wasShown);
}

void OnScreenKeyboardViewer::show(const KeystrokeHandler& handler) {
    clicks_.dropHeldKey();
    model_.show(handler);
    if (suggestions_.client() != nullptr && suggestions_.areShown()) {
        suggestions_.read(WordSuggestions::rereadDelays);
    }
    // Comes after the model has the new handler, because the panel is sized for the keyboard now
    // shown. This call makes the panel if there is none yet, without showing it.
    panel().refit();
}

void OnScreenKeyboardViewer::showHeldModifiers(bool locksCapitals, ModifierFlags heldModifiers) {
    model_.setLocksCapitals(locksCapitals);
    model_.setHeldModifiers(heldModifiers);
}

void OnScreenKeyboardViewer::keyPressed(std::uint16_t keyCode, bool onISOKeyboard, const Keystroke& keystroke) {
    model_.keyPressed(keyCode, onISOKeyboard, keystroke);
}

void OnScreenKeyboardViewer::followSelectedInputSource() {
    if (!isShown()) {
        return;
    }
    if (isVelkKeysSelected_()) {
        if (!isOnScreen()) {
            log_.info("Velk Keys is selected: showing the viewer");
            orderFront();
        }
    } else {
        log_.info("Another input source is selected: hiding the viewer");
        orderOut();
    }
}

void OnScreenKeyboardViewer::closed() {
    orderOut();
    remember(false);
}

OnScreenKeyboardViewer::Panel& OnScreenKeyboardViewer::panel() {
    if (!panel_) {
        panel_ = makePanel_(*this);
    }
    return *panel_;
}

void OnScreenKeyboardViewer::orderFront() {
    // Fed before the panel shows, so that a Shift already held shows at once.
    pollModifiers();
    panel().orderFront();
    // A poll already running keeps running.
    if (!modifierPoll_.isValid()) {
        modifierPoll_ = timers_(modifierPollInterval, true, [this] { pollModifiers(); });
    }
}

void OnScreenKeyboardViewer::orderOut() {
    clicks_.dropHeldKey();
    modifierPoll_.invalidate();
    modifierPoll_ = {};
    // Tests the pointer instead of calling panel(), so that hiding a viewer never shown doesn't
    // build its panel.
    if (panel_) {
        panel_->orderOut();
    }
}

void OnScreenKeyboardViewer::remember(bool isShown) {
    // isShown() reads this key back, so toggle() has to take its old value before coming here.
    defaults_.set(shownKey, PropertyListValue(isShown));
    suggestions_.setShown(isShown);
    if (isShown) {
        model_.keyboardState().startAutocompleteLoading();
    }
}

void OnScreenKeyboardViewer::pollModifiers() { model_.setHeldModifiers(heldModifiers_()); }

}  // namespace velk
