#include "Platform/Desktop/RawButtonPresses.hpp"

#include <xcb/xinput.h>

#include <cstdlib>

namespace velk {

namespace {

// One mask word after its header, as the request lays them out.
struct RawPressMask {
    xcb_input_event_mask_t header;
    std::uint32_t bits;
};

// Whether the display speaks XInput 2, asking for version 2.0: a client of that version is sent a wheel's
// turns as button presses, where a later one would get scroll values it would have to read apart.
bool hasInput2(xcb_connection_t* connection) {
    xcb_input_xi_query_version_reply_t* version =
        xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 0), nullptr);
    const bool has = version != nullptr && version->major_version >= 2;
    std::free(version);
    return has;
}

}  // namespace

std::unique_ptr<RawButtonPresses> RawButtonPresses::connect(const char* display) {
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const auto refuse = [connection] {
        xcb_disconnect(connection);
        return nullptr;
    };
    if (xcb_connection_has_error(connection) != 0) {
        return refuse();
    }
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (extension == nullptr || extension->present == 0 || screens.rem == 0 || !hasInput2(connection)) {
        return refuse();
    }
    const xcb_window_t root = screens.data->root;
    RawPressMask mask{};
    mask.header.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    mask.header.mask_len = 1;
    mask.bits = XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS;
    xcb_generic_error_t* error =
        xcb_request_check(connection, xcb_input_xi_select_events_checked(connection, root, 1, &mask.header));
    if (error != nullptr) {
        std::free(error);
        return refuse();
    }
    return std::unique_ptr<RawButtonPresses>(new RawButtonPresses(connection, root, extension->major_opcode));
}

RawButtonPresses::RawButtonPresses(xcb_connection_t* connection, xcb_window_t root, std::uint8_t inputOpcode)
    : connection_(connection), root_(root), inputOpcode_(inputOpcode) {}

RawButtonPresses::~RawButtonPresses() { xcb_disconnect(connection_); }

int RawButtonPresses::fileDescriptor() const { return xcb_get_file_descriptor(connection_); }

// Raw events carry no position, so the pointer is asked for; waiting for that reply reads later events off
// the socket, which the loop then takes too rather than leave them for the next sign of the socket.
std::vector<std::optional<QPoint>> RawButtonPresses::take() {
    std::vector<std::optional<QPoint>> presses;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
        const bool isPress = (event->response_type & 0x7f) == XCB_GE_GENERIC && generic->extension == inputOpcode_ &&
                             generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS;
        std::free(event);
        if (!isPress) {
            continue;
        }
        xcb_query_pointer_reply_t* pointer =
            xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr);
        presses.push_back(pointer != nullptr ? std::optional(QPoint(pointer->root_x, pointer->root_y)) : std::nullopt);
        std::free(pointer);
    }
    return presses;
}

}  // namespace velk
