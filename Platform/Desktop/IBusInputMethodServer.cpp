#include "Platform/Desktop/IBusInputMethodServer.hpp"

#include "Platform/Desktop/IBusInputEngine.hpp"

#include <ibus.h>

#include <string>
#include <utility>

namespace velk {

IBusInputMethodServer::IBusInputMethodServer(Options options) : options_(std::move(options)) {
    ibus_init();
    bus_ = ibus_bus_new();
    if (!ibus_bus_is_connected(bus_)) {
        g_object_unref(bus_);
        throw Unavailable("No IBus daemon answers at " + std::string(ibus_get_address() ? ibus_get_address() : "?"));
    }
    g_signal_connect(bus_, "disconnected", G_CALLBACK(onDisconnected), this);
    factory_ = ibus_factory_new(ibus_bus_get_connection(bus_));
    g_object_ref_sink(factory_);
    g_signal_connect(factory_, "create-engine", G_CALLBACK(onCreateEngine), this);
    const guint reply = ibus_bus_request_name(bus_, options_.componentName.c_str(), 0);
    if (reply != IBUS_BUS_REQUEST_NAME_REPLY_PRIMARY_OWNER && reply != IBUS_BUS_REQUEST_NAME_REPLY_ALREADY_OWNER) {
        g_signal_handlers_disconnect_by_data(bus_, this);
        g_signal_handlers_disconnect_by_data(factory_, this);
        g_object_unref(factory_);
        g_object_unref(bus_);
        throw Unavailable("The IBus daemon refused the name " + options_.componentName);
    }
}

IBusInputMethodServer::~IBusInputMethodServer() {
    engines_.clear();
    g_signal_handlers_disconnect_by_data(factory_, this);
    g_signal_handlers_disconnect_by_data(bus_, this);
    ibus_object_destroy(IBUS_OBJECT(factory_));
    g_object_unref(factory_);
    g_object_unref(bus_);
}

IBusEngine* IBusInputMethodServer::onCreateEngine(IBusFactory*, const char* name, void* self) {
    auto& server = *static_cast<IBusInputMethodServer*>(self);
    if (name == nullptr || server.options_.engineName != name) return nullptr;
    const std::string path = "/org/freedesktop/IBus/Engine/VelkKeys/" + std::to_string(++server.nextEngine_);
    IBusEngine* engine =
        ibus_engine_new_with_type(IBUS_TYPE_ENGINE, name, path.c_str(), ibus_bus_get_connection(server.bus_));
    server.engines_.emplace(
        engine, std::make_unique<IBusInputEngine>(engine, server.options_.makeHandler, server.options_.isISOKeyboard));
    g_signal_connect(engine, "destroy", G_CALLBACK(onEngineDestroyed), self);
    // The factory keeps the engine object; IBus destroys it when its input context goes.
    return engine;
}

void IBusInputMethodServer::onEngineDestroyed(IBusEngine* engine, void* self) {
    auto& server = *static_cast<IBusInputMethodServer*>(self);
    g_signal_handlers_disconnect_by_data(engine, self);
    server.engines_.erase(engine);
}

void IBusInputMethodServer::onDisconnected(IBusBus*, void* self) {
    auto& server = *static_cast<IBusInputMethodServer*>(self);
    if (server.options_.disconnected) server.options_.disconnected();
}

}  // namespace velk
