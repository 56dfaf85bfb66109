/*
 * Indexes the shown keys of one layout layer by token when the map is built, then answers each
 * lookup from that index without going back to the layout. A lookup goes from key code to US token
 * and from token to key, so code 22 gives "6" and then the key carrying "6".
 */
#include "Server/PhysicalKeyMap.hpp"

#include "Core/Keys/KeyboardConditions.hpp"
#include "Core/Keys/KeyboardRow.hpp"
#include "Core/Layouts/KeyboardLayout.hpp"
#include "Platform/Desktop/VirtualKeyCode.hpp"
#include "Server/USKeyTokensByKeyCode.hpp"

#include <utility>

namespace velk {

PhysicalKeyMap::PhysicalKeyMap(const KeyboardLayout& definition, std::string name)
    : layer_(definition.keyLayer(std::move(name))) {
    const std::shared_ptr<KeyboardConditions> conditions = KeyboardConditions::physicalKeyboard();
    for (const KeyboardRow& row : layer_.visibleRows(*conditions)) {
        for (KeyModel& key : row.visibleKeys(*conditions)) {
            if (const std::optional<std::string> token = key.token()) {
                // Layout loading keeps tokens unique among shown keys; should two clash, the first stays.
                keysByToken_.emplace(*token, std::move(key));
            }
        }
    }
    // Runs over the index, not the layer, so a key that lost a token clash or has no token cannot
    // set the flag.
    for (const auto& [token, key] : keysByToken_) {
        definesOptionFaces_ = definesOptionFaces_ || key.optionOutput() || key.optionShiftedOutput();
    }
}

std::optional<KeyModel> PhysicalKeyMap::key(std::uint16_t forKeyCode, bool onISOKeyboard) const {
    std::uint16_t code = forKeyCode;
    // Read as the ANSI key in the same place, which holds the token.
    if (onISOKeyboard && code == VirtualKeyCode::isoSection) {
        code = VirtualKeyCode::grave;
    } else if (onISOKeyboard && code == VirtualKeyCode::grave) {
        // One else-if chain, so a code is exchanged once; two separate tests would turn isoSection
        // into grave and straight back.
        code = VirtualKeyCode::isoSection;
    }
    const auto& tokens = usKeyTokensByKeyCode();
    const auto token = tokens.find(code);
    if (token == tokens.end()) {
        return std::nullopt;
    }
    const auto key = keysByToken_.find(token->second);
    if (key == keysByToken_.end()) {
        return std::nullopt;
    }
    return key->second;
}

}  // namespace velk
