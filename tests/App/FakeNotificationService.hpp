// A notification service on the test's bus: it owns org.freedesktop.Notifications, notes every call, hands
// out ids from 1, and sends the signals a test asks for. It is served on a context of its own that the test
// turns with pump(); OtherSender is a second connection, without the name, that sends the same signals.
#pragma once

#include <gio/gio.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velk::testing {

// Plays the desktop's notification service for a test, over real D-Bus connections. Incoming calls
// wait on the service's own main context until pump() runs them through one handler, which records
// them and answers, fails or holds each Notify. Since the handler runs on the thread that pumps,
// the records need no lock. Signals go the other way at once, without pumping, either from the
// connection that owns the name or from a second one that does not.
inline GDBusConnection* connectToSessionBus() {
    GError* error = nullptr;
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    // A private connection, not the one g_bus_get shares across the process: each caller gets a
    // unique bus name of its own and can close its connection without cutting off the code under
    // test.
    GDBusConnection* connection =
        address == nullptr ? nullptr
                           : g_dbus_connection_new_for_address_sync(
                                 address,
                                 static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                   G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                 nullptr, nullptr, &error);
    g_free(address);
    if (connection == nullptr) {
        // Copied first, because freeing the error frees its message too.
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
    return connection;
}

// Sends ActionInvoked(id, action) from the connection, to every listener or to one bus name.
inline void sendActionInvoked(GDBusConnection* connection, std::uint32_t id, const std::string& action,
                              const char* destination = nullptr) {
    g_dbus_connection_emit_signal(connection, destination, "/org/freedesktop/Notifications",
                                  "org.freedesktop.Notifications", "ActionInvoked",
                                  g_variant_new("(us)", id, action.c_str()), nullptr);
    // Emitting only queues the signal; the flush blocks until it has been written out, so it is on
    // its way when this returns.
    g_dbus_connection_flush_sync(connection, nullptr, nullptr);
}

class FakeNotificationService {
public:
    // One Notify call as it arrived, failed ones included; those keep id 0. The icon, hints and
    // timeout are not kept.
    struct Notify {
        std::string sender;
        std::string applicationName;
        std::uint32_t replacesId = 0;
        std::string summary;
        std::string body;
        std::vector<std::string> actions;
        std::uint32_t id = 0;
    };

    std::vector<Notify> notified;
    std::vector<std::uint32_t> closed;
    // When set, Notify answers with this error message instead of an id.
    std::optional<std::string> notifyFailure;
    // When set, Notify calls wait for releaseNotifyAnswers().
    bool holdsNotifyAnswers = false;

    FakeNotificationService() {
        // GDBus delivers an object's method calls on the context that is the thread's default when
        // the object is registered. Without this push they would go to the default context and
        // pump() would never see them.
        g_main_context_push_thread_default(context_);
        connection_ = connectToSessionBus();
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(introspection, nullptr);
        static const GDBusInterfaceVTable vtable = {&FakeNotificationService::method, nullptr, nullptr, {}};
        // Registered before the name is requested, so that a caller who finds the name owned also
        // finds the object. The handler gets this pointer back as its data, which is why the class
        // cannot be copied.
        g_dbus_connection_register_object(connection_, "/org/freedesktop/Notifications", node->interfaces[0], &vtable,
                                          this, nullptr, nullptr);
        g_dbus_node_info_unref(node);
        GVariant* owned = g_dbus_connection_call_sync(
            connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
            g_variant_new("(su)", "org.freedesktop.Notifications", 4U), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
            -1, nullptr, nullptr);
        g_main_context_pop_thread_default(context_);
        guint32 reply = 0;
        if (owned != nullptr) {
            g_variant_get(owned, "(u)", &reply);
            g_variant_unref(owned);
        }
        // The reply stays 0 when the call itself failed, so that case throws here too.
        if (reply != 1) throw std::runtime_error("the fake service did not get its name");
    }
    FakeNotificationService(const FakeNotificationService&) = delete;
    FakeNotificationService& operator=(const FakeNotificationService&) = delete;
    ~FakeNotificationService() {
        g_dbus_connection_close_sync(connection_, nullptr, nullptr);
        g_object_unref(connection_);
        // Runs what the closing left queued on the context while the members a handler might touch
        // still exist.
        pump();
        g_main_context_unref(context_);
    }

    // Answers the calls that have come.
    void pump() {
        // FALSE means no waiting: the loop ends once nothing is ready, so a call still on its way
        // needs a later pump().
        while (g_main_context_iteration(context_, FALSE)) {
        }
    }

    // Answers in order of arrival with the ids fixed when the calls came. It leaves
    // holdsNotifyAnswers as it is, so later calls are still held until the test clears it.
    void releaseNotifyAnswers() {
        for (auto& [invocation, id] : held_) {
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
        }
        // Answering gave up each invocation, so none may be answered again.
        held_.clear();
    }

    void sendActionInvoked(std::uint32_t id, const std::string& action) {
        testing::sendActionInvoked(connection_, id, action);
    }

private:
    // GDBus checks calls against this description and refuses unknown methods and wrong argument
    // types itself, so the handler can unpack without checking. A new method needs an entry here
    // and a branch there.
    static constexpr const char* introspection =
        "<node><interface name='org.freedesktop.Notifications'>"
        "<method name='Notify'><arg type='s' direction='in'/><arg type='u' direction='in'/>"
        "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='s' direction='in'/>"
        "<arg type='as' direction='in'/><arg type='a{sv}' direction='in'/><arg type='i' direction='in'/>"
        "<arg type='u' direction='out'/></method>"
        "<method name='CloseNotification'><arg type='u' direction='in'/></method>"
        "<method name='GetCapabilities'><arg type='as' direction='out'/></method>"
        "<signal name='ActionInvoked'><arg type='u'/><arg type='s'/></signal>"
        "</interface></node>";

    static void method(GDBusConnection*, const gchar* sender, const gchar*, const gchar*, const gchar* name,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto* self = static_cast<FakeNotificationService*>(data);
        const std::string method = name;
        if (method == "GetCapabilities") {
            const gchar* none[] = {nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", none));
        } else if (method == "CloseNotification") {
            guint32 id = 0;
            g_variant_get(parameters, "(u)", &id);
            self->closed.push_back(id);
            g_dbus_method_invocation_return_value(invocation, nullptr);
        } else if (method == "Notify") {
            Notify call;
            call.sender = sender;
            const gchar *applicationName = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
            GVariantIter* actions = nullptr;
            GVariant* hints = nullptr;
            gint32 timeout = 0;
            // The strings marked & are borrowed from the parameters and copied below; the iterator
            // and the hints are owned here and must be released.
            g_variant_get(parameters, "(&su&s&s&sas@a{sv}i)", &applicationName, &call.replacesId, &icon, &summary,
                          &body, &actions, &hints, &timeout);
            call.applicationName = applicationName;
            call.summary = summary;
            call.body = body;
            const gchar* action = nullptr;
            while (g_variant_iter_next(actions, "&s", &action)) {
                call.actions.emplace_back(action);
            }
            g_variant_iter_free(actions);
            g_variant_unref(hints);
            // Failure wins over holding: the error goes out at once, and no id is used up.
            if (self->notifyFailure) {
                self->notified.push_back(call);
                g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.Failed",
                                                           self->notifyFailure->c_str());
                return;
            }
            // A replacement keeps the id it names, even one never handed out. Two new
            // notifications get 1 and 2, a replacement of 1 gets 1 again, and the next new one
            // gets 3.
            call.id = call.replacesId != 0 ? call.replacesId : ++self->lastId_;
            // Recorded before any answer, so a test can inspect a call whose answer is still held.
            self->notified.push_back(call);
            if (self->holdsNotifyAnswers) {
                self->held_.emplace_back(invocation, call.id);
                return;
            }
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", call.id));
        }
    }

    GMainContext* context_ = g_main_context_new();
    GDBusConnection* connection_ = nullptr;
    std::uint32_t lastId_ = 0;
    std::vector<std::pair<GDBusMethodInvocation*, std::uint32_t>> held_;
};

// A connection that does not own the service's name.
class OtherSender {
public:
    OtherSender() : connection_(connectToSessionBus()) {}
    OtherSender(const OtherSender&) = delete;
    OtherSender& operator=(const OtherSender&) = delete;
    ~OtherSender() {
        g_dbus_connection_close_sync(connection_, nullptr, nullptr);
        g_object_unref(connection_);
    }

    // With a destination, only that bus name receives the signal; the sender recorded in a Notify
    // can serve as one.
    void sendActionInvoked(std::uint32_t id, const std::string& action, const char* destination = nullptr) {
        testing::sendActionInvoked(connection_, id, action, destination);
    }

private:
    GDBusConnection* connection_;
};

}  // namespace velk::testing
