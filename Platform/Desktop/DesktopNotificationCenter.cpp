/*
 * Posts desktop notifications over the session bus from a worker thread that runs its own GLib
 * main loop. The public methods only queue work with run and return; the bus calls, the state they
 * share and the completions and response handler belong to the worker thread. An add remembers the
 * id and the sender of the service's answer under its identifier, which later lets an add replace
 * it, a removal close it and an action signal find it. Destroying the centre stops the loop, waits
 * for calls still under way and then joins the thread.
 */
#include "Platform/Desktop/DesktopNotificationCenter.hpp"

#include <gio/gio.h>

#include <cstdint>
#include <map>
#include <thread>
#include <utility>

namespace velk {

namespace {

constexpr const char* serviceName = "org.freedesktop.Notifications";
constexpr const char* servicePath = "/org/freedesktop/Notifications";
constexpr const char* serviceInterface = "org.freedesktop.Notifications";
constexpr int callTimeoutMilliseconds = 10000;

struct ErrorText {
    std::string message;
    bool noService = false;
};

// Takes ownership of the error and frees it, so the caller must not touch it afterwards. The
// remote name has to be read before it is stripped from the message.
ErrorText takeError(GError* error) {
    ErrorText text;
    gchar* remote = g_dbus_error_get_remote_error(error);
    if (remote != nullptr) {
        const std::string name = remote;
        // These two names mean that nobody owns the service's name on the bus, which
        // requestAuthorization reports differently from other failures.
        text.noService =
            name == "org.freedesktop.DBus.Error.ServiceUnknown" || name == "org.freedesktop.DBus.Error.NameHasNoOwner";
        g_free(remote);
        g_dbus_error_strip_remote_error(error);
    }
    text.message = error->message;
    g_error_free(error);
    return text;
}

}  // namespace

// Everything here but the thread's start and stop belongs to the worker thread, so it needs no lock.
struct DesktopNotificationCenter::Worker {
    struct Shown {
        std::uint32_t id = 0;
        // The unique name of the service that took the request; only it may answer for the notification.
        std::string owner;
    };

    std::string applicationName;
    // The loop's initializer uses the context, so the context has to be declared first.
    GMainContext* context = g_main_context_new();
    GMainLoop* loop = g_main_loop_new(context, FALSE);
    std::thread thread;

    GDBusConnection* connection = nullptr;
    guint subscription = 0;
    int callsUnderWay = 0;
    ResponseHandler responses;
    std::map<std::string, Shown> shown;
    // Each add is numbered; a removal withdraws every add of its identifier numbered up to then, including
    // those whose answer has not come yet.
    std::uint64_t lastAdd = 0;
    std::map<std::string, std::uint64_t> withdrawnThrough;

    explicit Worker(std::string name) : applicationName(std::move(name)) {
        // The thread starts in the constructor's body, when all members are initialized. The
        // context becomes the thread's default because GDBus delivers replies and signals to the
        // default context of the thread that asked for them.
        thread = std::thread([this] {
            g_main_context_push_thread_default(context);
            g_main_loop_run(loop);
            leaveBus();
            g_main_context_pop_thread_default(context);
        });
    }

    ~Worker() {
        // The quit is queued as work, so it takes effect only once the loop runs; a direct call
        // made before that would be lost. The destructor must not run on the worker thread, for
        // instance from a completion, because a thread cannot join itself.
        run([this] { g_main_loop_quit(loop); });
        thread.join();
        g_main_loop_unref(loop);
        g_main_context_unref(context);
    }

    // Runs the work on the worker thread.
    void run(std::function<void()> work) {
        // GLib passes the callback a plain pointer, so the function lives on the heap until the
        // destroy notify deletes it. From another thread the work is queued; on the worker thread
        // itself, which owns the context while the loop runs, it is executed before run returns.
        auto* heap = new std::function<void()>(std::move(work));
        g_main_context_invoke_full(
            context, G_PRIORITY_DEFAULT,
            [](gpointer data) -> gboolean {
                (*static_cast<std::function<void()>*>(data))();
                // The source is removed after one pass; otherwise the work would be repeated.
                return G_SOURCE_REMOVE;
            },
            heap, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
    }

    // The answers of calls under way still arrive on this context, so they are waited for before the
    // connection goes.
    void leaveBus() {
        // A reply's handler may start another call, as a withdrawn add does with close, so the
        // count is tested again after each pass. The timeout given to each call keeps the wait
        // from lasting forever.
        while (callsUnderWay > 0) {
            g_main_context_iteration(context, TRUE);
        }
        if (connection != nullptr) {
            g_dbus_connection_signal_unsubscribe(connection, subscription);
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
            connection = nullptr;
        }
    }

    // The session bus, connected now if it is not yet (or no more); none with the reason it failed.
    GDBusConnection* bus(std::optional<ErrorText>& failure) {
        // A closed connection is replaced at the next request instead of being watched. The
        // notifications shown through it are forgotten, so the next add of an identifier starts a
        // new one.
        if (connection != nullptr && !g_dbus_connection_is_closed(connection)) {
            return connection;
        }
        if (connection != nullptr) {
            g_dbus_connection_signal_unsubscribe(connection, subscription);
            g_object_unref(connection);
            connection = nullptr;
            shown.clear();
        }
        GError* error = nullptr;
        gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
        if (address != nullptr) {
            // This connection is the worker's own, unlike the one g_bus_get shares, so leaveBus
            // may close it. Connecting blocks, but only the worker thread.
            connection = g_dbus_connection_new_for_address_sync(
                address,
                static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                  G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, nullptr, &error);
            g_free(address);
        }
        // The connection is tried only when the address was found, so exactly one of the two steps
        // has set the error.
        if (connection == nullptr) {
            failure = takeError(error);
            return nullptr;
        }
        // Every sender's signals reach us, and each is checked against the service that took the request,
        // since a rule naming the well-known name would leave that check to the bus's routing alone.
        subscription = g_dbus_connection_signal_subscribe(connection, nullptr, serviceInterface, "ActionInvoked",
                                                          servicePath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                                                          &Worker::actionInvoked, this, nullptr);
        return connection;
    }

    static void actionInvoked(GDBusConnection*, const gchar* sender, const gchar*, const gchar*, const gchar*,
                              GVariant* parameters, gpointer data) {
        auto* worker = static_cast<Worker*>(data);
        // The types are checked before unpacking, because g_variant_get requires a value that
        // matches its format. The action is borrowed from the parameters and not copied.
        if (sender == nullptr || !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) {
            return;
        }
        guint32 id = 0;
        const gchar* action = nullptr;
        g_variant_get(parameters, "(u&s)", &id, &action);
        for (auto it = worker->shown.begin(); it != worker->shown.end(); ++it) {
            // Both the id and the sender must match, so another program on the bus cannot answer
            // by guessing an id.
            if (it->second.id == id && it->second.owner == sender) {
                // The identifier is copied and the entry erased before the handler is called. A
                // handler that calls add or remove here has that work run at once, which could
                // change the map under the iterator. It also means that a second action signal for
                // the same notification finds nothing.
                const std::string identifier = it->first;
                worker->shown.erase(it);
                if (worker->responses) {
                    worker->responses(identifier, action);
                }
                return;
            }
        }
    }

    // Calls a method of the service; the reply (or the reason there is none) goes to `done`.
    void call(GDBusConnection* bus, const char* method, GVariant* body,
              std::function<void(GDBusMessage* reply, std::optional<ErrorText> failure)> done) {
        GDBusMessage* message = g_dbus_message_new_method_call(serviceName, servicePath, serviceInterface, method);
        // The message takes over the floating reference of a freshly built body; a null body means
        // the method has no arguments.
        g_dbus_message_set_body(message, body);
        ++callsUnderWay;
        using Done = std::function<void(GDBusMessage*, std::optional<ErrorText>)>;
        struct Call {
            Worker* worker;
            Done done;
        };
        // The Call travels through the user data and is deleted by the callback, which runs once
        // for each message sent, also after a timeout.
        g_dbus_connection_send_message_with_reply(
            bus, message, G_DBUS_SEND_MESSAGE_FLAGS_NONE, callTimeoutMilliseconds, nullptr, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                auto* call = static_cast<Call*>(data);
                GError* error = nullptr;
                GDBusMessage* reply =
                    g_dbus_connection_send_message_with_reply_finish(G_DBUS_CONNECTION(source), result, &error);
                std::optional<ErrorText> failure;
                if (reply == nullptr) {
                    // Sending can fail without a reply, or the reply can itself be an error
                    // message. Both become a failure, and the handler then gets a null reply, so
                    // it has to look at the failure first.
                    failure = takeError(error);
                } else if (g_dbus_message_to_gerror(reply, &error)) {
                    failure = takeError(error);
                }
                // The count drops before the handler runs, but both happen in the same pass of the
                // loop, so leaveBus cannot go on between them.
                --call->worker->callsUnderWay;
                call->done(failure ? nullptr : reply, std::move(failure));
                // The reply is released right after the handler, which therefore has to copy what
                // it wants to keep.
                if (reply != nullptr) {
                    g_object_unref(reply);
                }
                delete call;
            },
            new Call{this, std::move(done)});
        g_object_unref(message);
    }

    void close(std::uint32_t id) {
        if (connection == nullptr) {
            return;
        }
        // Nothing depends on the answer, yet the call is counted like the others, so leaveBus also
        // waits for it to finish.
        call(connection, "CloseNotification", g_variant_new("(u)", id), [](GDBusMessage*, std::optional<ErrorText>) {});
    }
};

DesktopNotificationCenter::DesktopNotificationCenter(std::string applicationName)
    : worker_(std::make_unique<Worker>(std::move(applicationName))) {}

// Defined here because destroying the unique_ptr needs the complete Worker type.
DesktopNotificationCenter::~DesktopNotificationCenter() = default;

void DesktopNotificationCenter::setResponseHandler(ResponseHandler handler) {
    // The raw pointer stays valid in queued work, since the worker's destructor joins the thread
    // before its members go. The handler is stored and later called on the worker thread.
    worker_->run([worker = worker_.get(), handler = std::move(handler)] { worker->responses = handler; });
}

void DesktopNotificationCenter::requestAuthorization(AuthorizationCompletion completion) {
    worker_->run([worker = worker_.get(), completion = std::move(completion)] {
        std::optional<ErrorText> failure;
        GDBusConnection* bus = worker->bus(failure);
        if (bus == nullptr) {
            completion(false, failure->message);
            return;
        }
        // The capabilities themselves are not read; any successful answer shows that a service is
        // there. A missing service gives false without a message, other failures give false with
        // one.
        worker->call(bus, "GetCapabilities", nullptr, [completion](GDBusMessage*, std::optional<ErrorText> failure) {
            if (!failure) {
                completion(true, std::nullopt);
            } else if (failure->noService) {
                completion(false, std::nullopt);
            } else {
                completion(false, failure->message);
            }
        });
    });
}

void DesktopNotificationCenter::add(std::string identifier, std::string title, AddCompletion completion) {
    worker_->run([worker = worker_.get(), identifier = std::move(identifier), title = std::move(title),
                  completion = std::move(completion)] {
        std::optional<ErrorText> failure;
        GDBusConnection* bus = worker->bus(failure);
        if (bus == nullptr) {
            completion(failure->message);
            return;
        }
        const auto earlier = worker->shown.find(identifier);
        // An id of 0 asks for a new notification, while the id of one still shown makes the
        // service replace it.
        const std::uint32_t replaces = earlier == worker->shown.end() ? 0 : earlier->second.id;
        const std::uint64_t number = ++worker->lastAdd;

        GVariantBuilder actions;
        g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
        // Actions come in pairs of key and label, so the empty string is the label of the default
        // action and not a second action.
        g_variant_builder_add(&actions, "s", defaultAction.data());
        g_variant_builder_add(&actions, "s", "");
        // The builder is used up here, the null pointer stands for an empty set of hints, and -1
        // leaves the time on screen to the service.
        GVariant* body = g_variant_new("(susssasa{sv}i)", worker->applicationName.c_str(), replaces, "", title.c_str(),
                                       "", &actions, nullptr, -1);
        worker->call(
            bus, "Notify", body,
            [worker, identifier, number, completion](GDBusMessage* reply, std::optional<ErrorText> failure) {
                if (failure) {
                    completion(failure->message);
                    return;
                }
                GVariant* answer = g_dbus_message_get_body(reply);
                const gchar* owner = g_dbus_message_get_sender(reply);
                // The answer comes from another process, so its shape is checked before it is
                // unpacked, and an answer without a sender could not be matched to later signals.
                if (answer == nullptr || owner == nullptr || !g_variant_is_of_type(answer, G_VARIANT_TYPE("(u)"))) {
                    completion("the notification service gave an answer that is not a notification");
                    return;
                }
                guint32 id = 0;
                g_variant_get(answer, "(u)", &id);
                const auto withdrawn = worker->withdrawnThrough.find(identifier);
                // If this add was number 4 and a removal came before its answer, withdrawnThrough
                // holds 4 and the notification is closed as soon as its id is known. A new add
                // after that removal has number 5 and stays. The completion reports success in
                // both cases.
                if (withdrawn != worker->withdrawnThrough.end() && withdrawn->second >= number) {
                    worker->close(id);
                } else {
                    worker->shown[identifier] = Worker::Shown{id, owner};
                }
                completion(std::nullopt);
            });
    });
}

void DesktopNotificationCenter::remove(std::string identifier) {
    worker_->run([worker = worker_.get(), identifier = std::move(identifier)] {
        // This is noted even when nothing is shown, because an add of the identifier may still be
        // waiting for its answer. Work from one thread runs in the order it was queued, so adds
        // requested there before this removal already have their numbers.
        worker->withdrawnThrough[identifier] = worker->lastAdd;
        const auto shown = worker->shown.find(identifier);
        if (shown != worker->shown.end()) {
            worker->close(shown->second.id);
            worker->shown.erase(shown);
        }
    });
}

}  // namespace velk
