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
    if (handoverLimit_ != 0) g_source_remove(handoverLimit_);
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
    // The daemon makes an engine when one is chosen for the focused context, and only then takes that
    // context's engine off it: keys typed meanwhile still reach the engine it had, whose commits the daemon
    // drops once it has switched. They are held back and handed on.
    bool holding = false;
    for (auto& [object, served] : server.engines_) {
        served->holdOutput();
        holding = holding || served->holdsOutput();
    }
    const std::string path = "/org/freedesktop/IBus/Engine/VelkKeys/" + std::to_string(++server.nextEngine_);
    // Asked for, the daemon names the input context of each focus change, so that what is learned of a
    // client is kept for it.
    auto* engine =
        IBUS_ENGINE(g_object_new(IBUS_TYPE_ENGINE, "engine-name", name, "object-path", path.c_str(), "connection",
                                 ibus_bus_get_connection(server.bus_), "has-focus-id", TRUE, nullptr));
    server.engines_.emplace(
        engine, std::make_unique<IBusInputEngine>(engine, server.options_.makeHandler, server.options_.isISOKeyboard));
    g_signal_connect(engine, "destroy", G_CALLBACK(onEngineDestroyed), self);
    // After the engine's own handler, so that it serves the context before taking what was held back.
    g_signal_connect(engine, "focus-in", G_CALLBACK(onEngineFocused), self);
    g_signal_connect(engine, "focus-in-id", G_CALLBACK(onEngineFocusedId), self);
    server.successor_ = engine;
    if (holding && server.handoverLimit_ == 0) {
        server.handoverLimit_ = g_timeout_add(handoverLimitMilliseconds, onHandoverLimit, self);
    }
    // The factory keeps the engine object; IBus destroys it when its input context goes.
    return engine;
}

void IBusInputMethodServer::onEngineFocused(IBusEngine* engine, void* self) {
    auto& server = *static_cast<IBusInputMethodServer*>(self);
    if (engine == server.successor_) server.endHandover();
}

void IBusInputMethodServer::onEngineFocusedId(IBusEngine* engine, const char*, const char*, void* self) {
    onEngineFocused(engine, self);
}

void IBusInputMethodServer::onEngineDestroyed(IBusEngine* engine, void* self) {
    auto& server = *static_cast<IBusInputMethodServer*>(self);
    g_signal_handlers_disconnect_by_data(engine, self);
    const auto found = server.engines_.find(engine);
    if (found == server.engines_.end()) return;
    // An engine that goes away while another is being made was taken off its context.
    for (IBusInputEngine::Output& output : found->second->takeHeldOutput()) {
        server.orphaned_.push_back(std::move(output));
    }
    server.engines_.erase(found);
    if (engine == server.successor_) {
        server.successor_ = nullptr;
        server.endHandover();
    }
}

int IBusInputMethodServer::onHandoverLimit(void* self) {
    auto& server = *static_cast<IBusInputMethodServer*>(self);
    server.handoverLimit_ = 0;
    server.endHandover();
    return G_SOURCE_REMOVE;
}

void IBusInputMethodServer::endHandover() {
    if (handoverLimit_ != 0) {
        g_source_remove(handoverLimit_);
        handoverLimit_ = 0;
    }
    IBusInputEngine* successor = nullptr;
    if (const auto found = engines_.find(successor_); found != engines_.end()) successor = found->second.get();
    successor_ = nullptr;
    for (auto& [object, engine] : engines_) {
        if (!engine->holdsOutput()) continue;
        std::vector<IBusInputEngine::Output> held = engine->takeHeldOutput();
        (successor && engine->isDisabled() ? *successor : *engine).send(std::move(held));
    }
    if (successor) successor->send(std::move(orphaned_));
    orphaned_.clear();
}

void IBusInputMethodServer::onDisconnected(IBusBus*, void* self) {
    auto& server = *static_cast<IBusInputMethodServer*>(self);
    if (server.options_.disconnected) server.options_.disconnected();
}

}  // namespace velk
