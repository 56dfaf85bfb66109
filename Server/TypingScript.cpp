/*
 * Compares the state's present layer with the wanted script and switches only when they differ, so
 * calling it before every key leaves another layer of the same script in place.
 */
#include "Server/TypingScript.hpp"

#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Keyboard/KeyboardState.hpp"

#include <string>

namespace velk {

void typeIn(KeyboardState& state, TypingScript script) {
    switch (script) {
        case TypingScript::latin:
            if (state.currentKeyboardType().kind() != keyboard::KeyboardType::Kind::qwerty) {
                state.switchLayer(std::string(KeyboardDefinitionLoader::latinFamily));
            }
            return;
        case TypingScript::shavian:
            if (!state.isShavianMode()) {
                state.switchLayer(std::string("main"));
            }
            return;
    }
}

}  // namespace velk
