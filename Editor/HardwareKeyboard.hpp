// Whether a physical keyboard is attached, so that a click on a key can start typing into it at once.
#pragma once

#include "Platform/Foundation/Observable.hpp"

#include <memory>
#include <utility>

namespace velk {

class HardwareKeyboard : public ObservableObject {
public:
    explicit HardwareKeyboard(bool isConnected) : isConnected_(*this, isConnected) {}

    // The keyboard of this computer, made on first use; a desktop always has one.
    [[nodiscard]] static const std::shared_ptr<HardwareKeyboard>& ofThisDevice();

    [[nodiscard]] bool isConnected() const { return isConnected_.get(); }
    void setConnected(bool connected) { isConnected_.set(connected); }
    // Calls the handler with every new value after it is stored.
    [[nodiscard]] Subscription subscribeToIsConnected(Signal<bool>::Handler handler) const {
        return isConnected_.subscribe(std::move(handler));
    }

private:
    Published<bool> isConnected_;
};

}  // namespace velk
