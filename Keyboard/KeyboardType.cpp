/*
 * Builds layer values through named factories, so that only a Shavian one carries a layout, and
 * hashes them from the same two fields that equality compares.
 */
#include "Keyboard/KeyboardType.hpp"

#include <utility>

namespace velk::keyboard {

KeyboardType::KeyboardType(Kind kind, std::optional<LayoutChoice> layout) : kind_(kind), layout_(std::move(layout)) {}

KeyboardType KeyboardType::shavian(LayoutChoice layout) { return {Kind::shavian, std::move(layout)}; }

KeyboardType KeyboardType::numbers() { return {Kind::numbers, std::nullopt}; }

KeyboardType KeyboardType::qwerty() { return {Kind::qwerty, std::nullopt}; }

}  // namespace velk::keyboard

std::size_t std::hash<velk::keyboard::KeyboardType>::operator()(
    const velk::keyboard::KeyboardType& type) const noexcept {
    std::size_t seed = static_cast<std::size_t>(type.kind());
    // A qwerty layer hashes to its bare index, 2; a Shavian one to 0 * 31 plus its layout's hash.
    if (type.layout()) {
        seed = seed * 31 + std::hash<velk::LayoutChoice>{}(*type.layout());
    }
    return seed;
}
