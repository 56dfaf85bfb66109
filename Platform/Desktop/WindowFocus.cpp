#include "Platform/Desktop/WindowFocus.hpp"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace velk {

namespace {

// The window manager tells a request from a task switcher, which the user drives, from one of an
// application's own; handing the focus back is the user's own switch.
constexpr std::uint32_t sourceIsPager = 2;

}  // namespace

std::unique_ptr<WindowFocus> WindowFocus::ofApplication() {
    // Under Wayland an X11 display may exist too, but it tells only about the windows of X11 programs.
    if (QGuiApplication::platformName() != "xcb") {
        return nullptr;
    }
    return connect(nullptr);
}

std::unique_ptr<WindowFocus> WindowFocus::connect(const char* display) {
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<WindowFocus>(new WindowFocus(connection));
}

WindowFocus::WindowFocus(xcb_connection_t* connection) : connection_(connection) {
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    if (screens.rem > 0) {
        root_ = screens.data->root;
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    }
    constexpr const char* name = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    if (atom != nullptr) {
        activeWindowAtom_ = atom->atom;
        std::free(atom);
    }
}

WindowFocus::~WindowFocus() { xcb_disconnect(connection_); }

std::optional<WindowFocus::Window> WindowFocus::focusedWindow(std::span<const Window> own) {
    if (root_ == 0 || activeWindowAtom_ == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, activeWindowAtom_, XCB_ATOM_WINDOW, 0, 1), nullptr);
    readEvents();
    if (reply == nullptr) {
        return std::nullopt;
    }
    std::optional<Window> focused;
    // The property is the window manager's, so its kind and length are checked before it is read.
    if (reply->type == XCB_ATOM_WINDOW && reply->format == 32 && xcb_get_property_value_length(reply) == 4) {
        const Window window = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        if (window != 0 && std::find(own.begin(), own.end(), window) == own.end()) {
            focused = window;
        }
    }
    std::free(reply);
    return focused;
}

bool WindowFocus::exists(Window window) {
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
    readEvents();
    const bool found = reply != nullptr;
    std::free(reply);
    return found;
}

bool WindowFocus::requestFocus(Window window, Window current) {
    if (root_ == 0 || activeWindowAtom_ == XCB_ATOM_NONE) {
        return false;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = activeWindowAtom_;
    event.data.data32[0] = sourceIsPager;
    event.data.data32[1] = XCB_CURRENT_TIME;
    event.data.data32[2] = current;
    xcb_generic_error_t* error = xcb_request_check(
        connection_, xcb_send_event_checked(connection_, 0, root_,
                                            XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                                            reinterpret_cast<const char*>(&event)));
    readEvents();
    const bool sent = error == nullptr;
    std::free(error);
    return sent;
}

int WindowFocus::fileDescriptor() const { return xcb_get_file_descriptor(connection_); }

bool WindowFocus::takeFocusChange() {
    readEvents();
    return std::exchange(focusChanged_, false);
}

// Waiting for a reply reads the events that came before it off the socket, so every call drains them at
// once: a change noted then would otherwise wait for the next sign of the socket.
void WindowFocus::readEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            focusChanged_ = focusChanged_ || (change->window == root_ && change->atom == activeWindowAtom_);
        }
        std::free(event);
    }
}

}  // namespace velk
