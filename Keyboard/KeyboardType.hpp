// The kind of layer the keyboard shows: a Shavian layout's (carrying which layout), the numbers, or the
// Latin letters. In its own namespace: the core library's KeyboardType (the kind of the client's text
// field) is a different type that the typing host's document brings along.
#pragma once

#include "Core/Settings/LayoutChoice.hpp"

#include <cstddef>
#include <functional>
#include <optional>

namespace velk::keyboard {

class KeyboardType {
public:
    enum class Kind { shavian, numbers, qwerty };

    [[nodiscard]] static KeyboardType shavian(LayoutChoice layout);
    [[nodiscard]] static KeyboardType numbers();
    [[nodiscard]] static KeyboardType qwerty();

    [[nodiscard]] Kind kind() const { return kind_; }
    // The Shavian layout; none for the other kinds.
    [[nodiscard]] const std::optional<LayoutChoice>& layout() const { return layout_; }

    bool operator==(const KeyboardType&) const = default;

private:
    KeyboardType(Kind kind, std::optional<LayoutChoice> layout);

    Kind kind_;
    std::optional<LayoutChoice> layout_;
};

}  // namespace velk::keyboard

// The case's index (0, 1, 2), then for a Shavian layer its layout choice.
template <>
struct std::hash<velk::keyboard::KeyboardType> {
    std::size_t operator()(const velk::keyboard::KeyboardType& type) const noexcept;
};
