// What serves one input context: the server makes one per IBus engine object, bound to that context's
// client, and the engine forwards the context's events to it.
#pragma once

#include "Platform/Desktop/InputKeyEvent.hpp"
#include "Platform/Desktop/InputMethodClient.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace velk {

// Main thread only; every call comes from the GLib main loop.
class InputMethodHandler {
public:
    InputMethodHandler() = default;
    InputMethodHandler(const InputMethodHandler&) = delete;
    InputMethodHandler& operator=(const InputMethodHandler&) = delete;
    virtual ~InputMethodHandler() = default;

    // The context gained focus with this input method enabled, or the method was enabled while focused.
    virtual void activate() = 0;
    // The context lost focus or the method was disabled.
    virtual void deactivate() = 0;
    // A key-down or a modifier change; true consumes the key, false hands it back to the client.
    virtual bool handleKey(const InputKeyEvent& event) = 0;
    // The client dropped its composition (the caret was moved by a click, say).
    virtual void reset() = 0;
    virtual void caretMoved(CaretRectangle caret) = 0;
    // The focused field became, or stopped being, a password or PIN field.
    virtual void secureInputChanged(bool isSecure) = 0;
    // The user chose a menu item: `checked` is the state the item asks for.
    virtual void activateMenuItem(std::string_view key, bool checked) = 0;
};

// Makes the handler of a new input context. The client outlives the handler.
using InputMethodHandlerFactory = std::function<std::unique_ptr<InputMethodHandler>(InputMethodClient& client)>;

}  // namespace velk
