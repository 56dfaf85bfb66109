// The test's own connection to its display, for what must be seen within milliseconds, quicker than a helper
// program starts: the top-level windows as they are mapped, the pixels of a region of a window, and keys
// pressed as the test extension's fake input (which the server sends to the focused window as a real
// keyboard's).
#pragma once

#include <xcb/xcb.h>
#include <xcb/xproto.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velk::testing {

class DisplayClient {
public:
    // A region's pixels, 32 bits each (0x00RRGGBB on the 24-bit display), row by row.
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;
        bool operator==(const Image&) const = default;
    };
    struct Mapped {
        std::uint32_t window;
        std::chrono::steady_clock::time_point at;
    };

    explicit DisplayClient(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) throw std::runtime_error("no connection to " + display);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        sync();
    }
    DisplayClient(const DisplayClient&) = delete;
    DisplayClient& operator=(const DisplayClient&) = delete;
    ~DisplayClient() { xcb_disconnect(connection_); }

    // The top-level windows mapped since the last call (or since the connection was made), each with the time
    // this call read its notice: call it often for a fine time.
    [[nodiscard]] std::vector<Mapped> mapped() {
        std::vector<Mapped> found;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                found.push_back({map->window, std::chrono::steady_clock::now()});
            }
            std::free(event);
        }
        return found;
    }

    // The window's title, as the desktop shows it; empty when it has none.
    [[nodiscard]] std::string title(std::uint32_t window) {
        const xcb_atom_t name = atom("_NET_WM_NAME");
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        std::string text;
        if (reply != nullptr) {
            text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply)));
            std::free(reply);
        }
        return text;
    }

    // What the window shows in that region of its own coordinates; none when the window is not viewable or
    // the region lies outside it.
    [[nodiscard]] std::optional<Image> image(std::uint32_t window, int x, int y, int width, int height) {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(x),
                          static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                          static_cast<std::uint16_t>(height), ~0U),
            nullptr);
        if (reply == nullptr) return std::nullopt;
        Image image{width, height, {}};
        const std::size_t bytes = static_cast<std::size_t>(xcb_get_image_data_length(reply));
        if (bytes != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
            std::free(reply);
            return std::nullopt;
        }
        image.pixels.resize(bytes / 4);
        std::memcpy(image.pixels.data(), xcb_get_image_data(reply), bytes);
        for (std::uint32_t& pixel : image.pixels) pixel &= 0xffffffU;
        std::free(reply);
        return image;
    }

    // Presses and releases the key of that evdev code, which X11 numbers 8 higher.
    void type(std::uint8_t evdevCode) {
        const auto code = static_cast<std::uint8_t>(evdevCode + 8);
        xcb_test_fake_input(connection_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connection_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        sync();
    }

private:
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return found;
    }
    void sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
};

}  // namespace velk::testing
