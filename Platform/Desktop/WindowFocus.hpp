// The focused window on an X11 desktop, as the window manager publishes it (_NET_ACTIVE_WINDOW on the root
// window), its changes, and the request that gives the focus to another window. Other window systems
// (Wayland) do not tell, so there the application typed into is not known.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace velk {

class WindowFocus {
public:
    using Window = std::uint32_t;

    // A connection of its own to the display Qt runs on; none when Qt runs on another window system.
    [[nodiscard]] static std::unique_ptr<WindowFocus> ofApplication();
    // A connection of its own to the named display (the environment's when null); none when it fails.
    [[nodiscard]] static std::unique_ptr<WindowFocus> connect(const char* display);
    WindowFocus(const WindowFocus&) = delete;
    WindowFocus& operator=(const WindowFocus&) = delete;
    ~WindowFocus();

    // The focused window, unless it is one of `own`; none when the window manager does not say.
    [[nodiscard]] std::optional<Window> focusedWindow(std::span<const Window> own);
    // Whether the window still exists (its application may have quit).
    [[nodiscard]] bool exists(Window window);
    // Asks the window manager to focus the window in place of `current` (0 for none); false when the request
    // could not be sent. Whether the window manager grants it, it does not answer.
    [[nodiscard]] bool requestFocus(Window window, Window current);

    // Readable when the display has sent something; then takeFocusChange() says whether the focus moved.
    [[nodiscard]] int fileDescriptor() const;
    // Whether the focused window changed since the last call.
    [[nodiscard]] bool takeFocusChange();

private:
    explicit WindowFocus(xcb_connection_t* connection);
    void readEvents();

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t activeWindowAtom_ = XCB_ATOM_NONE;
    bool focusChanged_ = false;
};

}  // namespace velk
