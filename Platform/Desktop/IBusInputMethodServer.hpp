// The program as an IBus input method: it joins the session's IBus daemon, owns the component's bus name
// and makes an engine object, with its own handler, for every input context that chooses the engine.
#pragma once

#include "Platform/Desktop/InputMethodHandler.hpp"
#include "Platform/Foundation/Error.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _IBusBus IBusBus;
typedef struct _IBusFactory IBusFactory;
typedef struct _IBusEngine IBusEngine;

namespace velk {

class IBusInputEngine;

// Runs on the GLib main loop of the main thread; it lives as long as the program serves input.
class IBusInputMethodServer {
public:
    // No IBus daemon answered at the session's IBus address, or it refused the component's name.
    class Unavailable : public Error {
    public:
        using Error::Error;
    };

    struct Options {
        // The name of the component file's <name>, which the daemon waits for after starting the program.
        std::string componentName;
        // The engine the component file declares.
        std::string engineName;
        InputMethodHandlerFactory makeHandler;
        // Whether key events come from a keyboard of the ISO arrangement; ANSI without it.
        std::function<bool()> isISOKeyboard;
        // The daemon went away; a program it started should then end, or it outlives the session.
        std::function<void()> disconnected;
    };

    explicit IBusInputMethodServer(Options options);
    IBusInputMethodServer(const IBusInputMethodServer&) = delete;
    IBusInputMethodServer& operator=(const IBusInputMethodServer&) = delete;
    ~IBusInputMethodServer();

private:
    static IBusEngine* onCreateEngine(IBusFactory*, const char* name, void* self);
    static void onEngineFocused(IBusEngine* engine, void* self);
    static void onEngineFocusedId(IBusEngine* engine, const char* context, const char* client, void* self);
    static void onEngineDestroyed(IBusEngine* engine, void* self);
    static int onHandoverLimit(void* self);
    static void onDisconnected(IBusBus*, void* self);

    // Gives what the engines held back while the newest engine was being made to the engine that serves
    // their context now: the newest one where it took an engine's place, else the engine itself.
    void endHandover();

    // How long output waits for the newest engine to take over, when the daemon never gives it a context.
    static constexpr unsigned handoverLimitMilliseconds = 500;

    Options options_;
    IBusBus* bus_ = nullptr;
    IBusFactory* factory_ = nullptr;
    unsigned nextEngine_ = 0;
    std::map<IBusEngine*, std::unique_ptr<IBusInputEngine>> engines_;
    // The engine made last, until it first gains focus, and what the engines it replaced held back when they
    // went away before that.
    IBusEngine* successor_ = nullptr;
    std::vector<std::function<void(IBusEngine*)>> orphaned_;
    unsigned handoverLimit_ = 0;
};

}  // namespace velk
