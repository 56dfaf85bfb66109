// The part of a window manager that the window focus reads and asks: it publishes the focused window on the
// root (_NET_ACTIVE_WINDOW), makes windows of "other applications", and receives the focus requests sent to
// the root. Over a connection of its own to a test display.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace velk::testing {

class FakeWindowManager {
public:
    struct FocusRequest {
        std::uint32_t window = 0;
        std::uint32_t source = 0;
        std::uint32_t current = 0;
        bool operator==(const FocusRequest&) const = default;
    };

    explicit FakeWindowManager(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) throw std::runtime_error("no connection to " + display);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        activeWindow_ = atom("_NET_ACTIVE_WINDOW");
        xcb_flush(connection_);
    }
    FakeWindowManager(const FakeWindowManager&) = delete;
    FakeWindowManager& operator=(const FakeWindowManager&) = delete;
    ~FakeWindowManager() { xcb_disconnect(connection_); }

    // A window of another application.
    std::uint32_t makeWindow() {
        const xcb_window_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        sync();
        return window;
    }
    void destroyWindow(std::uint32_t window) {
        xcb_destroy_window(connection_, window);
        sync();
    }

    void focus(std::uint32_t window) { publish(XCB_ATOM_WINDOW, 32, &window, 4); }
    // A property a careless window manager might write: the wrong kind or length.
    void publish(xcb_atom_t type, std::uint8_t format, const void* data, std::uint32_t bytes) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, activeWindow_, type, format,
                            bytes / (format / 8), data);
        sync();
    }

    // The next focus request sent to the root within a second, if any.
    std::optional<FocusRequest> nextFocusRequest() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (std::chrono::steady_clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                std::optional<FocusRequest> request;
                if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                    if (message->type == activeWindow_) {
                        request = FocusRequest{message->window, message->data.data32[0], message->data.data32[2]};
                    }
                }
                std::free(event);
                if (request) {
                    return request;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }

private:
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply->atom;
        std::free(reply);
        return found;
    }
    void sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t activeWindow_ = XCB_ATOM_NONE;
};

}  // namespace velk::testing
