// Turns one key-down of the physical keyboard into edits of the client's text, through the key engine the
// on-screen keyboard uses: which face of which key the code types, option faces with dead-key accents and
// letter sounds, the fixed keys (Return, Tab, Space, Delete), and when a key goes back to the client.
#pragma once

#include "Core/Keys/KeyModel.hpp"
#include "Core/Keys/ShiftState.hpp"
#include "Core/Selection/SelectedShavianLayout.hpp"
#include "Core/Settings/LayoutChoice.hpp"
#include "Platform/Desktop/ModifierFlags.hpp"
#include "Server/Keystroke.hpp"
#include "Server/PhysicalKeyMap.hpp"
#include "Server/TypingScript.hpp"
#include "Server/WaitingAccent.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace velk {

class Bundle;
class ClientTextContext;
class CustomLayoutLibrary;
class TextClient;
class WordSuggestions;

// A value made per layout by the layout selection. Main thread only.
class KeystrokeHandler {
public:
    struct FaceChoice {
        TypingScript script = TypingScript::shavian;
        ShiftState shiftState = ShiftState::base;
        bool isShiftLocked = false;
        bool isOptionHeld = false;
        bool operator==(const FaceChoice&) const = default;
    };

    // Loads the layout (a custom one falls back to its template) from the bundle, by default the program's;
    // throws what loading a built-in layout throws.
    KeystrokeHandler(const LayoutChoice& layout, const CustomLayoutLibrary& customLayouts,
                     const Bundle* bundle = nullptr);

    [[nodiscard]] const SelectedShavianLayout& selected() const { return selected_; }
    [[nodiscard]] const PhysicalKeyMap& keyMap() const { return keyMap_; }
    // The Latin layout's keys, loaded on first use; a broken installation without it stops the program.
    [[nodiscard]] static const PhysicalKeyMap& latinKeyMap();

    [[nodiscard]] Keystroke handle(std::uint16_t keyCode, bool onISOKeyboard, ModifierFlags modifiers,
                                   bool locksCapitals, bool isRepeat, const std::optional<WaitingAccent>& after,
                                   WordSuggestions& typing, TextClient& in) const;
    [[nodiscard]] FaceChoice faceChoice(ModifierFlags modifiers, bool locksCapitals) const;
    // The text a key event types in this layout, for the layout editor's glyph fields.
    [[nodiscard]] std::optional<std::string> face(std::uint16_t keyCode, bool onISOKeyboard,
                                                  ModifierFlags modifiers) const;

    // Keys whose layout output is blank.
    [[nodiscard]] static const KeyModel& deleteKey();
    [[nodiscard]] static const KeyModel& spaceKey();
    [[nodiscard]] static const KeyModel& returnKey();
    [[nodiscard]] static const KeyModel& tabKey();

private:
    // The map of the script: this layout's, or the Latin layout's.
    [[nodiscard]] const PhysicalKeyMap& keyMap(TypingScript script) const;
    // An Option key-down; true when consumed. `next` takes the accent a dead key leaves.
    bool typeOption(std::uint16_t keyCode, bool onISOKeyboard, ModifierFlags modifiers, bool locksCapitals,
                    const std::optional<WaitingAccent>& after, ClientTextContext& context,
                    std::optional<WaitingAccent>& next) const;

    SelectedShavianLayout selected_;
    PhysicalKeyMap keyMap_;
};

}  // namespace velk
