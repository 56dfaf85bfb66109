/*
 * Routes the events of one input context to the state that all contexts share. A key-down passes
 * the waiting accent and the capitals lock, then the typed layout's keystroke handler, whose
 * result goes to the viewer and decides whether the client still gets the key. Activation makes
 * this controller the active one and clears what the previous client left behind; deactivation
 * undoes that only where no other context has taken over. The menu is rebuilt each time it is
 * shown, together with the table that turns a chosen item back into its layout.
 */
#include "Server/InputController.hpp"

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Services/DefaultLogger.hpp"
#include "Core/Typing/BackspaceUndo.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Server/ClientInterruptions.hpp"
#include "Server/KeyboardViewer.hpp"
#include "Server/KeystrokeHandler.hpp"
#include "Server/LayoutSelection.hpp"
#include "Server/WordSuggestions.hpp"

#include <string>
#include <utility>
#include <vector>

namespace velk {

namespace {

DefaultLogger& viewerLog() {
    static DefaultLogger log("Viewer");
    return log;
}

std::string itemKey(const LayoutChoice& choice) {
    // The prefixes keep a custom layout apart from a built-in one of the same name, and both apart
    // from the viewer and settings keys.
    return choice.isCustom() ? "custom-layout:" + choice.customName() : "layout:" + std::string(choice.layerName());
}

InputMenuItem separator() { return {.kind = InputMenuItem::Kind::separator, .key = "", .label = ""}; }

}  // namespace

// pace_ has to be declared before client_, because members are constructed in that order and
// client_ is handed the pace.
InputController::InputController(InputMethodClient& client, Shared& shared, Clock uptime)
    : shared_(shared), pace_(std::move(uptime)), client_(client, pace_) {}

InputController::~InputController() {
    // The suggestions must not keep a client that goes away.
    if (shared_.suggestions.client() == &client_) shared_.suggestions.forgetClient();
    // Layout changes reach the menu through this pointer, so it must not outlive the controller.
    if (shared_.active == this) shared_.active = nullptr;
}

ObserverToken InputController::followCustomLayoutChanges(Shared& shared) {
    // The callback holds the shared state and no controller, so it serves whichever one is active
    // when a change arrives.
    return NotificationCenter::defaultCenter().addObserver(std::string(CustomLayoutLibrary::didChangeNotification),
                                                           [&shared](const Notification&) {
                                                               if (shared.layouts.followLibrary())
                                                                   shared.viewer.show(shared.layouts.keystrokes());
                                                               // Layouts may have come, gone or been renamed even when
                                                               // the typed one stays.
                                                               if (shared.active != nullptr) shared.active->showMenu();
                                                           });
}

bool InputController::handleKey(const InputKeyEvent& event) {
    // Stored before the event is handled, since showHeldModifiers reads it from there and a later
    // activation resumes the capitals lock with it.
    shared_.modifiers = event.modifiers;
    return event.kind == InputKeyEvent::Kind::modifiersChanged ? modifiersChanged(event) : keyDown(event);
}

bool InputController::modifiersChanged(const InputKeyEvent& event) {
    shared_.capitalsLock.modifiersChanged(event.modifiers, event.timestamp);
    WordSuggestions& suggestions = shared_.suggestions;
    // A modifier change can end the wait of an accent. It is then typed on its own, but only if
    // the suggestions still work on this client; otherwise it is lost and not put into another
    // client's text.
    if (const std::optional<WaitingAccent> dropped = shared_.accent.modifiersChanged(event.modifiers);
        dropped && suggestions.client() == &client_) {
        suggestions.perform([&suggestions, &dropped] { suggestions.document().insertText(dropped->accent); });
    }
    showHeldModifiers();
    if (suggestions.client() != nullptr && suggestions.areShown()) {
        suggestions.offered().publish(suggestions.offered().suggestions(), std::nullopt);
        suggestions.read(WordSuggestions::rereadDelays);
    }
    // Modifier changes always reach the client.
    return false;
}

bool InputController::keyDown(const InputKeyEvent& event) {
    // Holding a dead key down does not type.
    if (shared_.accent.swallows(event.isRepeat)) return true;
    shared_.capitalsLock.keyPressed(event.modifiers);
    // The capitals lock has already seen the press, though an event without a key code goes on to
    // the client.
    if (!event.keyCode) return false;
    const KeystrokeHandler& keystrokes = shared_.layouts.keystrokes();
    // The accent is taken out before the handler runs and given to it; the accent the handler
    // returns, if there is one, waits for the next key.
    const std::optional<WaitingAccent> accent = shared_.accent.take(event.modifiers);
    const Keystroke keystroke =
        keystrokes.handle(*event.keyCode, event.onISOKeyboard, event.modifiers, shared_.capitalsLock.locksCapitals(),
                          event.isRepeat, accent, shared_.suggestions, client_);
    shared_.accent.keyHandled(keystroke.waitingAccent);
    // The press may have changed the capitals lock, so the viewer learns of that before it gets
    // the key itself.
    showHeldModifiers();
    shared_.viewer.keyPressed(*event.keyCode, event.onISOKeyboard, keystroke);
    return keystroke.isConsumed;
}

void InputController::showHeldModifiers() {
    shared_.viewer.showHeldModifiers(shared_.capitalsLock.locksCapitals(), shared_.modifiers);
}

void InputController::activate() {
    viewerLog().info("Server activated");
    ClientInterruptions::note();
    shared_.active = this;
    BackspaceUndo::resetState();
    shared_.accent.activated();
    KeyboardState& keyboard = shared_.suggestions.keyboardState();
    keyboard.setPrecedingCharacter(std::nullopt);
    keyboard.setPressedKeyIdentifiers({});
    shared_.viewer.releaseMouseHeldKey();
    // The suggestions take this client with its first key.
    shared_.suggestions.forgetClient();
    pace_.beginSession();
    // The lock has to resume before the next line, which shows whether it locks capitals.
    shared_.capitalsLock.resume(shared_.modifiers);
    showHeldModifiers();
    KeyboardViewer& viewer = shared_.viewer;
    // Captures the viewer, not this controller. Deactivation uses the same timer member, so the
    // later of the two replaces the earlier one's timer.
    sourceCheck_ = shared_.timers(inputSourceCheckDelay, false, [&viewer] { viewer.inputSourceMayHaveChanged(); });
    showMenu();
    // An empty std::function throws when called, hence the test.
    if (shared_.welcomeInputMethodActivated) shared_.welcomeInputMethodActivated();
}

void InputController::deactivate() {
    viewerLog().info("Server deactivated");
    ClientInterruptions::note();
    // If another context was activated first, the pointer is already that context's and must stay.
    if (shared_.active == this) shared_.active = nullptr;
    shared_.viewer.releaseMouseHeldKey();
    // A deactivation that follows another context's activation leaves that context's client alone.
    WordSuggestions& suggestions = shared_.suggestions;
    // The pace belongs to one controller, so its address tells whether the suggestions' client is
    // this one.
    if (suggestions.client() == nullptr || &suggestions.client()->pace() == &pace_) suggestions.forgetClient();
    pace_.beginSession();
    KeyboardViewer& viewer = shared_.viewer;
    sourceCheck_ = shared_.timers(inputSourceCheckDelay, false, [&viewer] { viewer.inputSourceMayHaveChanged(); });
}

// GTK resets its input method on a click in the field: what waits for the next key no longer applies.
void InputController::reset() { ClientInterruptions::note(); }

// The popups read the caret from the client when they show.
void InputController::caretMoved(CaretRectangle) {}

// The word suggestions ask the active client whether its field is secret when they need to know.
void InputController::secureInputChanged(bool) {}

InputMenu InputController::menu() {
    LayoutSelection& layouts = shared_.layouts;
    const LayoutChoice current = layouts.keystrokes().selected().choice();
    InputMenu menu;
    layoutItems_.clear();
    bool followsBuiltIn = false;
    for (const LayoutChoice& choice : layouts.library().menuChoices()) {
        // Built-in A and B followed by custom X and Y give A, B, separator, X, Y. A list that
        // starts with custom layouts gets no separator before them.
        if (choice.isCustom() && followsBuiltIn) menu.push_back(separator());
        followsBuiltIn = !choice.isCustom();
        std::string key = itemKey(choice);
        menu.push_back({.kind = InputMenuItem::Kind::radio,
                        .key = key,
                        .label = layouts.title(choice),
                        .checked = choice == current,
                        .sensitive = layouts.handler(choice) != nullptr});
        // The key is moved only here, after the menu item has taken its copy.
        layoutItems_.emplace(std::move(key), choice);
    }
    menu.push_back(separator());
    menu.push_back({.kind = InputMenuItem::Kind::command,
                    .key = std::string(viewerItem),
                    .label = shared_.viewer.isShown() ? "Hide Keyboard Viewer" : "Show Keyboard Viewer"});
    menu.push_back(separator());
    menu.push_back({.kind = InputMenuItem::Kind::command, .key = std::string(settingsItem), .label = "Settings…"});
    return menu;
}

// Building the menu also refills layoutItems_, so the table matches the menu the client has just
// been given.
void InputController::showMenu() { client().showMenu(menu()); }

void InputController::activateMenuItem(std::string_view key, bool checked) {
    if (key == viewerItem) {
        toggleKeyboardViewer();
    } else if (key == settingsItem) {
        if (shared_.showSettings) shared_.showSettings();
    } else if (const auto item = layoutItems_.find(key); item != layoutItems_.end() && checked) {
        // Unchecking a radio item is the desktop's echo of checking another.
        selectLayout(item->second);
    }
}

void InputController::selectLayout(const LayoutChoice& choice) {
    // A custom layout whose file went away since the menu was shown is not offered any more.
    const std::optional<LayoutChoice> offered = shared_.layouts.library().offered(choice);
    if (offered) {
        shared_.layouts.select(*offered);
        shared_.viewer.show(shared_.layouts.keystrokes());
    }
    // Runs even if nothing was selected, so the check mark returns to the layout in use. It also
    // clears layoutItems_, which can own the choice passed in, so that reference must not be read
    // after this call.
    showMenu();
}

void InputController::toggleKeyboardViewer() {
    shared_.viewer.toggle();
    // The viewer item's label depends on whether the viewer is shown, so the menu has to be sent
    // again.
    showMenu();
}

}  // namespace velk
