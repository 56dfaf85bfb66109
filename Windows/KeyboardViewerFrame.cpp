/*
 * Computes the panel's content size from a width and stores its frame as four numbers in the user
 * defaults. Reading is strict, so a damaged value counts as none saved.
 */
#include "Windows/KeyboardViewerFrame.hpp"

#include "Platform/Foundation/PropertyList.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace velk {

Size KeyboardViewerFrame::contentSize(const ViewedKeyboard& keyboard, double width) {
    return {width, keyboard.height(width) + stripHeight};
}

Size KeyboardViewerFrame::resized(const ViewedKeyboard& keyboard, double width) {
    return contentSize(keyboard, std::max(width, minimumWidth));
}

double KeyboardViewerFrame::startingWidth(double savedWidth) {
    // A saved 320 is kept, while 319 gives 640, not the minimum.
    return savedWidth < minimumWidth ? defaultWidth : savedWidth;
}

std::optional<Rect> KeyboardViewerFrame::saved(const UserDefaults& defaults) {
    const std::optional<std::string> text = defaults.string(autosaveName);
    if (!text) {
        return std::nullopt;
    }
    std::istringstream stream(*text);
    Rect frame;
    // Four numbers must be read and only white space may follow: "10 20 640 300 x" is refused.
    if (!(stream >> frame.x >> frame.y >> frame.width >> frame.height) || !(stream >> std::ws).eof()) {
        return std::nullopt;
    }
    const bool finite =
        std::isfinite(frame.x) && std::isfinite(frame.y) && std::isfinite(frame.width) && std::isfinite(frame.height);
    if (!finite || frame.width <= 0 || frame.height <= 0) {
        return std::nullopt;
    }
    return frame;
}

void KeyboardViewerFrame::save(UserDefaults& defaults, const Rect& frame) {
    std::ostringstream text;
    // Written in the order saved() reads: x, y, width, height.
    text << frame.x << ' ' << frame.y << ' ' << frame.width << ' ' << frame.height;
    defaults.set(autosaveName, PropertyListValue(text.str()));
}

}  // namespace velk
