/*
 * Sorts a key-down by its modifiers and its output in the key map, types it straight into the
 * client's context or through the key engine, and reports whether the client still gets the key.
 * handle() classifies first, opens the context with beginKey(), runs one branch and closes with
 * endKey(); typeOption() is the Option branch. The handler itself keeps nothing between keys: a
 * dead key's accent leaves in the returned Keystroke and comes back as `after`. Here send(true) is
 * followed by a pass-back, and send(false) by consuming the key.
 */
#include "Server/KeystrokeHandler.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "Core/Gestures/SwipeDownShiftRelease.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Services/DefaultLogger.hpp"
#include "Core/Suggestions/AutoCorrectionRevert.hpp"
#include "Core/Typing/LigatureFormation.hpp"
#include "Core/Typing/PunctuationSpacing.hpp"
#include "Core/Typing/TextPresentation.hpp"
#include "Keyboard/KeyActionController.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/MonotonicClock.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Server/ClientPace.hpp"
#include "Server/ClientTextContext.hpp"
#include "Server/LatinCapitalsLock.hpp"
#include "Server/WordSuggestions.hpp"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace velk {

namespace {

std::shared_ptr<LoggerProtocol> layoutLoaderLog() { return std::make_shared<DefaultLogger>("LayoutLoader"); }

KeyModel blankKey(const char* identifier, KeyType type) {
    return KeyModel({.identifier = identifier, .primaryLabel = "", .width = 1, .keyType = type});
}

namespace code {
constexpr std::uint16_t returnKey = 36, tab = 48, space = 49, deleteKey = 51, escape = 53, keypadEnter = 76;
}  // namespace code

// What one key-down is, before the key's context opens.
enum class KeyClass { passBack, option, noKey, blank, typedText };

// Empty text counts as blank too, since all_of over no characters is true.
bool isBlank(std::string_view text) { return std::ranges::all_of(text::scalars(text), text::isWhitespaceOrNewline); }

// The key through the key engine, as a tap released now.
void perform(WordSuggestions& typing, const KeyModel& key) {
    typing.keyActions().handleRelease(key, SwipeDownShiftRelease::none, false, MonotonicClock::now());
}

// A word deleted by Option- or Command-Delete may reach into the last automatic correction. With a
// selection only the selection goes, so the text before it is what stays.
void noteWordDeletion(ClientTextContext& context) {
    // When the client reports no text before the caret there is nothing to compare, so the
    // correction record is left as it is.
    const std::optional<std::string> before = context.documentContextBeforeInput();
    if (!before) {
        return;
    }
    AutoCorrectionRevert::noteDeletion(context.hasSelection() ? *before : std::string());
}

// The key goes back to the client; a waiting accent is typed first unless the key is Escape or Delete,
// which drop it.
bool passBack(std::uint16_t keyCode, const std::optional<WaitingAccent>& after, ClientTextContext& context) {
    if (after && keyCode != code::escape && keyCode != code::deleteKey) {
        context.insertText(after->accent);
        // The accent has to be sent before the key goes back: Return after a waiting accent gives
        // the accent, then the line break.
        context.send(true);
    }
    context.passBack();
    return false;
}

}  // namespace

// keyMap_ is built from selected_, so selected_ must stay declared first in the class.
KeystrokeHandler::KeystrokeHandler(const LayoutChoice& layout, const CustomLayoutLibrary& customLayouts,
                                   const Bundle* bundle)
    : selected_(SelectedShavianLayout::load(layout, bundle, customLayouts, layoutLoaderLog())),
      keyMap_(selected_.keyboardLayout(), std::string(layout.layerName())) {}

const PhysicalKeyMap& KeystrokeHandler::keyMap(TypingScript script) const {
    return script == TypingScript::latin ? latinKeyMap() : keyMap_;
}

// The static is filled on the first call and then shared by all handlers, so the returned
// reference stays valid when a handler is replaced.
const PhysicalKeyMap& KeystrokeHandler::latinKeyMap() {
    static const PhysicalKeyMap map = [] {
        try {
            return PhysicalKeyMap(KeyboardDefinitionLoader::loadLatinLayout(nullptr, layoutLoaderLog()),
                                  std::string(KeyboardDefinitionLoader::latinFamily));
        } catch (const std::exception& error) {
            fatal(std::string("The Latin layout does not load: ") + error.what());
        }
    }();
    return map;
}

// Caps Lock settles the script before Shift settles the face. In Latin mode with locksCapitals
// true and no Shift, the result is latin, autoCapitalized and isShiftLocked; holding Shift as well
// changes only the state, to shifted. Without Caps Lock, locksCapitals has no effect.
KeystrokeHandler::FaceChoice KeystrokeHandler::faceChoice(ModifierFlags modifiers, bool locksCapitals) const {
    const bool shift = (modifiers & Modifier::shift) != 0;
    FaceChoice choice;
    if ((modifiers & Modifier::capsLock) == 0) {
        choice.shiftState = shift ? ShiftState::shifted : ShiftState::base;
    } else if (!LatinCapitalsLock::isLatinMode(modifiers)) {
        // Holding Shift together with this Caps Lock does not bring back the base face.
        choice.shiftState = ShiftState::shifted;
        choice.isShiftLocked = true;
    } else {
        choice.script = TypingScript::latin;
        choice.shiftState = shift           ? ShiftState::shifted
                            : locksCapitals ? ShiftState::autoCapitalized
                                            : ShiftState::base;
        choice.isShiftLocked = locksCapitals;
    }
    // With a map that defines no Option faces, Option reads as not held, and typeOption() then
    // hands the key back to the client.
    choice.isOptionHeld = (modifiers & Modifier::option) != 0 && keyMap(choice.script).definesOptionFaces();
    return choice;
}

// The order of the modifier tests is a priority: Control or Command wins over Option, so
// Command-Option with a letter is passed back and does not reach typeOption().
Keystroke KeystrokeHandler::handle(std::uint16_t keyCode, bool onISOKeyboard, ModifierFlags modifiers,
                                   bool locksCapitals, bool isRepeat, const std::optional<WaitingAccent>& after,
                                   WordSuggestions& typing, TextClient& in) const {
    KeyClass kind = KeyClass::typedText;
    std::string text;
    if ((modifiers & Modifier::controlOrCommand) != 0) {
        kind = KeyClass::passBack;
    } else if ((modifiers & Modifier::option) != 0) {
        kind = KeyClass::option;
    } else {
        const FaceChoice choice = faceChoice(modifiers, locksCapitals);
        if (const auto key = keyMap(choice.script).key(keyCode, onISOKeyboard)) {
            text = key->output(choice.shiftState);
            // For Return, Tab, Space and Delete it makes no difference whether the map has a blank
            // key or none: both classes lead to the same tests by key code below.
            kind = isBlank(text) ? KeyClass::blank : KeyClass::typedText;
        } else {
            kind = KeyClass::noKey;
        }
    }
    if (kind != KeyClass::typedText) {
        // Space, Return, shortcuts and Option keys all end the punctuation state; only a key with
        // visible output carries it on.
        PunctuationSpacing::resetState();
    }

    ClientTextContext& context = typing.beginKey(in, modifiers);
    // Noted before a branch runs, while the context still holds the text that the deletion is
    // about to shorten.
    if (keyCode == code::deleteKey && (modifiers & (Modifier::option | Modifier::command)) != 0 &&
        typing.correctsWords()) {
        noteWordDeletion(context);
    }
    std::optional<WaitingAccent> next;
    const bool isConsumed = [&] {
        switch (kind) {
            case KeyClass::passBack:
                context.passBack();
                return false;
            case KeyClass::option:
                return typeOption(keyCode, onISOKeyboard, modifiers, locksCapitals, after, context, next);
            case KeyClass::noKey:
            case KeyClass::blank:
            case KeyClass::typedText:
                break;
        }
        // With a waiting accent the key is written to the context directly and the engine does not
        // run. A letter inserts what the accent makes of it, Space inserts the accent alone, and
        // Delete inserts nothing, so only the accent is lost. Return or Tab types the accent and
        // then goes to the client; Escape goes there without it.
        if (after) {
            if (kind == KeyClass::typedText) {
                context.insertText(after->typed(KeyBinding(text).glyph));
            } else if (keyCode == code::space) {
                context.insertText(after->accent);
            } else if (keyCode != code::deleteKey) {
                return passBack(keyCode, after, context);
            }
            context.send(false);
            return true;
        }
        switch (keyCode) {
            case code::deleteKey:
                // Delete alone goes through press(), which is told about repeats; the other keys
                // are performed as finished taps, held down or not.
                typing.press(deleteKey(), isRepeat);
                // A lone deletion the client performs itself, so that it deletes what it shows.
                if (context.deletions() == 1 && context.inserted().empty()) {
                    context.passBack();
                    return false;
                }
                // Any other result, such as three characters deleted and two inserted, is sent
                // from the context, and the key is consumed so that the client does not delete
                // once more.
                context.send(false);
                return true;
            case code::returnKey:
            case code::keypadEnter:
            case code::tab:
                // The engine applies a pending correction; the client then types the key itself. Without
                // ranges known to work, a correction could land in the wrong place.
                if (in.pace().rangeReplacement() == ClientPace::RangeReplacement::works) {
                    const bool isTab = keyCode == code::tab;
                    perform(typing, isTab ? tabKey() : returnKey());
                    // The engine has put its own line break or tab into the context; if it stayed,
                    // the client's handling of the same key would add a second one.
                    context.dropInsertedEnding(isTab ? "\t" : "\n");
                    context.send(true);
                }
                context.passBack();
                return false;
            case code::space:
                perform(typing, spaceKey());
                // A space that changed nothing else is left to the client. If the engine also
                // replaced the word, deletions() is above 0 or inserted() is more than one space,
                // so the whole edit is sent and the key consumed.
                if (context.deletions() == 0 && context.inserted() == " ") {
                    context.passBack();
                    return false;
                }
                context.send(false);
                return true;
            default:
                break;
        }
        if (kind == KeyClass::noKey) {
            context.passBack();
            return false;
        }
        // A blank key outside the fixed codes skips this step and is consumed without reaching the
        // engine.
        if (kind == KeyClass::typedText) {
            perform(typing, KeyModel({.identifier = "physical",
                                      .primaryLabel = text,
                                      .output = text,
                                      .width = 1,
                                      .keyType = KeyType::character}));
        }
        context.send(false);
        return true;
    }();
    // The result is read from the context before endKey() closes the key it belongs to.
    Keystroke keystroke{isConsumed, context.typed(), context.reportsText(), std::move(next)};
    typing.endKey();
    return keystroke;
}

// A key missing from the map goes back to the client, a key without an Option face is swallowed,
// and a face is typed or, for a Latin dead key, left waiting. Only that dead key writes `next`, so
// every other path ends the wait for an accent.
bool KeystrokeHandler::typeOption(std::uint16_t keyCode, bool onISOKeyboard, ModifierFlags modifiers,
                                  bool locksCapitals, const std::optional<WaitingAccent>& after,
                                  ClientTextContext& context, std::optional<WaitingAccent>& next) const {
    const FaceChoice choice = faceChoice(modifiers, locksCapitals);
    const auto key = choice.isOptionHeld ? keyMap(choice.script).key(keyCode, onISOKeyboard) : std::nullopt;
    if (!key) {
        return passBack(keyCode, after, context);
    }
    const std::optional<std::string> face = key->optionOutput(choice.shiftState);
    if (!face) {
        context.send(false);
        return true;
    }
    // An accent waits only in Latin mode: the next key-down outside it would drop the accent unseen, so a
    // dead key elsewhere types its accent at once.
    if (const auto accents = key->accentedLetters(choice.shiftState); accents && choice.script == TypingScript::latin) {
        // With two dead keys in a row, the first accent is typed by itself and the second one
        // waits in its place.
        if (after) {
            context.insertText(after->accent);
        }
        context.send(false);
        next = WaitingAccent{*face, *accents};
        return true;
    }
    // A waiting accent takes precedence over the key's letter sound, so a combined face does not
    // go through ligature forming.
    if (after) {
        context.insertText(after->typed(*face));
    } else if (const auto sound = key->letterSounded(choice.shiftState)) {
        LigatureFormation::insertSound(*sound, context);
    } else {
        context.insertText(TextPresentation::typed(*face));
    }
    context.send(false);
    return true;
}

// Chooses the face as handle() does, but with no context and no waiting accent. Capitals count as
// unlocked, so in Latin mode Caps Lock without Shift gives the base face. An Option face is
// returned as the key defines it, while a blank plain output becomes none.
std::optional<std::string> KeystrokeHandler::face(std::uint16_t keyCode, bool onISOKeyboard,
                                                  ModifierFlags modifiers) const {
    if ((modifiers & Modifier::controlOrCommand) != 0) {
        return std::nullopt;
    }
    const FaceChoice choice = faceChoice(modifiers, false);
    const auto key = keyMap(choice.script).key(keyCode, onISOKeyboard);
    if (!key) {
        return std::nullopt;
    }
    if ((modifiers & Modifier::option) != 0) {
        return key->optionOutput(choice.shiftState);
    }
    std::string output = key->output(choice.shiftState);
    if (isBlank(output)) {
        return std::nullopt;
    }
    return output;
}

// This key and the three below are built once, on first use, so the references handed out stay
// valid between keys.
const KeyModel& KeystrokeHandler::deleteKey() {
    static const KeyModel key = blankKey("delete", KeyType::special);
    return key;
}

const KeyModel& KeystrokeHandler::spaceKey() {
    static const KeyModel key = blankKey("space", KeyType::space);
    return key;
}

const KeyModel& KeystrokeHandler::returnKey() {
    static const KeyModel key = blankKey("return", KeyType::special);
    return key;
}

const KeyModel& KeystrokeHandler::tabKey() {
    static const KeyModel key = blankKey("tab", KeyType::special);
    return key;
}

}  // namespace velk
