#include "Platform/Desktop/VirtualKeyCode.hpp"

#include <map>

namespace velk {
namespace {

// Input-event codes of the two keys whose Mac codes depend on the arrangement.
constexpr std::uint16_t evdevGrave = 41;  // left of 1 on every arrangement
constexpr std::uint16_t evdev102nd = 86;  // beside the left Shift, on ISO keyboards only

// Input-event code to Mac virtual key code, for the keys whose code does not depend on the arrangement.
const std::map<std::uint16_t, std::uint16_t>& macCodesByEvdevCode() {
    // The keyboard's rows, left to right.
    // clang-format off
    static const std::map<std::uint16_t, std::uint16_t> table{
        // Digits 1 to 0, minus, equals.
        {2, 18}, {3, 19}, {4, 20}, {5, 21}, {6, 23}, {7, 22},
        {8, 26}, {9, 28}, {10, 25}, {11, 29}, {12, 27}, {13, 24},
        // Q to P, the brackets.
        {16, 12}, {17, 13}, {18, 14}, {19, 15}, {20, 17}, {21, 16},
        {22, 32}, {23, 34}, {24, 31}, {25, 35}, {26, 33}, {27, 30},
        // A to L, semicolon, apostrophe, and backslash (left of Return on ISO keyboards).
        {30, 0}, {31, 1}, {32, 2}, {33, 3}, {34, 5}, {35, 4},
        {36, 38}, {37, 40}, {38, 37}, {39, 41}, {40, 39}, {43, 42},
        // Z to M, comma, full stop, slash.
        {44, 6}, {45, 7}, {46, 8}, {47, 9}, {48, 11}, {49, 45}, {50, 46}, {51, 43}, {52, 47}, {53, 44},
        // Escape, Backspace (the Mac's Delete), Tab, Return, Space, keypad Enter.
        {1, 53}, {14, 51}, {15, 48}, {28, 36}, {57, 49}, {96, 76},
        // Up, left, right, down.
        {103, 126}, {105, 123}, {106, 124}, {108, 125},
    };
    // clang-format on
    return table;
}

}  // namespace

std::optional<std::uint16_t> VirtualKeyCode::ofEvdevCode(std::uint16_t evdevCode, bool onISOKeyboard) {
    if (evdevCode == evdevGrave) {
        return onISOKeyboard ? VirtualKeyCode::isoSection : VirtualKeyCode::grave;
    }
    if (evdevCode == evdev102nd) {
        return onISOKeyboard ? VirtualKeyCode::grave : VirtualKeyCode::isoSection;
    }
    const auto& table = macCodesByEvdevCode();
    const auto found = table.find(evdevCode);
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace velk
