// The mouse buttons pressed anywhere on an X11 display, scroll wheels included (their turns arrive as
// presses of buttons 4 to 7), read as XInput 2 raw events on the root window: they reach every client that
// asks, whichever window is under the pointer, without a grab that would take them from that window.
#pragma once

#include <xcb/xcb.h>

#include <QPoint>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace velk {

class RawButtonPresses {
public:
    // A connection of its own to the named display (the environment's when null); none when it fails or the
    // display lacks XInput 2.
    [[nodiscard]] static std::unique_ptr<RawButtonPresses> connect(const char* display);
    RawButtonPresses(const RawButtonPresses&) = delete;
    RawButtonPresses& operator=(const RawButtonPresses&) = delete;
    ~RawButtonPresses();

    // Readable when the display has sent something; then take() reads it.
    [[nodiscard]] int fileDescriptor() const;
    // For each press since the last call, where the pointer is as it is read (root coordinates, in the
    // display's pixels): raw events carry no position. None where the display would not say.
    [[nodiscard]] std::vector<std::optional<QPoint>> take();

private:
    RawButtonPresses(xcb_connection_t* connection, xcb_window_t root, std::uint8_t inputOpcode);

    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::uint8_t inputOpcode_;
};

}  // namespace velk
