// The viewer panel's size and remembered place: its content keeps the keyboard's proportions below a strip
// of suggestions at any width down to a minimum, and its frame is kept in the user defaults as
// "x y width height" (content, in screen points, origin top left).
#pragma once

#include "Core/Appearance/Rect.hpp"
#include "Core/Appearance/Size.hpp"
#include "Windows/ViewedKeyboard.hpp"

#include <optional>
#include <string_view>

namespace velk {

class UserDefaults;

class KeyboardViewerFrame {
public:
    KeyboardViewerFrame() = delete;

    static constexpr std::string_view autosaveName = "KeyboardViewer";
    static constexpr double minimumWidth = 320;
    static constexpr double defaultWidth = 640;
    static constexpr double stripHeight = 24;

    // The content of that width: the keyboard with its margins, scaled to the width, under the strip.
    [[nodiscard]] static Size contentSize(const ViewedKeyboard& keyboard, double width);
    // What a user resize to that width gives: the same, no narrower than the minimum.
    [[nodiscard]] static Size resized(const ViewedKeyboard& keyboard, double width);
    // The width a panel starts at from the one it was saved with: the default for one too narrow.
    [[nodiscard]] static double startingWidth(double savedWidth);

    // The saved content frame; none when nothing readable is saved.
    [[nodiscard]] static std::optional<Rect> saved(const UserDefaults& defaults);
    static void save(UserDefaults& defaults, const Rect& frame);
};

}  // namespace velk
