// What one key-down of the physical keyboard came to.
#pragma once

#include "Server/WaitingAccent.hpp"

#include <optional>
#include <string>

namespace velk {

struct Keystroke {
    // True keeps the key from the client.
    bool isConsumed = false;
    // What the key's last send inserted.
    std::optional<std::string> typed = std::nullopt;
    // The client reported its text during the key.
    bool clientReportsText = true;
    // The accent the next key-down must combine with.
    std::optional<WaitingAccent> waitingAccent = std::nullopt;

    bool operator==(const Keystroke&) const = default;
};

}  // namespace velk
