// Watching the mouse presses and scrolls the user makes in other applications' windows.
#pragma once

#include <functional>

namespace velk {

// Stops the watch it came from; stopping twice, or a watch that watches nothing, does nothing.
using StopWatchingMouse = std::function<void()>;
// Calls the handler on the main thread for each press of a mouse button or turn of a scroll wheel outside
// the application's own visible windows, until the returned function is called.
using MouseWatch = std::function<StopWatchingMouse(std::function<void()> handler)>;

// On Qt's X11 display. Other window systems (Wayland) do not tell one application of another's input, so
// there nothing is watched.
[[nodiscard]] StopWatchingMouse watchMouseInOtherApps(std::function<void()> handler);
// On the named display (the environment's when null); nothing is watched when it cannot be reached.
[[nodiscard]] StopWatchingMouse watchMouseInOtherApps(std::function<void()> handler, const char* display);

}  // namespace velk
