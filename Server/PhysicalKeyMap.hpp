// Finds, for a hardware key's virtual key code, the key of a layout layer that stands on that physical
// key: the code gives a US key token, the token a key of the layer.
#pragma once

#include "Core/Keys/KeyLayerModel.hpp"
#include "Core/Keys/KeyModel.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace velk {

class KeyboardLayout;

// An immutable value once built.
class PhysicalKeyMap {
public:
    // Over the definition's layer of that name, with the keys a full-size hardware keyboard shows.
    PhysicalKeyMap(const KeyboardLayout& definition, std::string name);

    [[nodiscard]] const KeyLayerModel& layer() const { return layer_; }
    // Each shown key that carries a token, under its token.
    [[nodiscard]] const std::map<std::string, KeyModel, std::less<>>& keysByToken() const { return keysByToken_; }
    // Some key of the map has an option or option-shift face, so Option may choose option faces here.
    [[nodiscard]] bool definesOptionFaces() const { return definesOptionFaces_; }

    // The key on the physical key that reports the Mac virtual key code (VirtualKeyCode gives it for a Linux
    // key event). On an ISO keyboard the codes of the key left of 1 and the key beside the left Shift swap.
    [[nodiscard]] std::optional<KeyModel> key(std::uint16_t forKeyCode, bool onISOKeyboard) const;

private:
    KeyLayerModel layer_;
    std::map<std::string, KeyModel, std::less<>> keysByToken_;
    bool definesOptionFaces_ = false;
};

}  // namespace velk
