// The dead-key accent left by the last key-down, kept from one key event to the next. It reaches only a
// next key typed in Latin mode without Control or Command and without an interruption in between.
#pragma once

#include "Platform/Desktop/ModifierFlags.hpp"
#include "Server/WaitingAccent.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace velk {

class WaitingAccentHolder {
public:
    using Counter = std::function<std::uint32_t()>;

    explicit WaitingAccentHolder(Counter clickCount = defaultCounter());

    // The accent for a key-down with these flags; the holder keeps none afterwards.
    [[nodiscard]] std::optional<WaitingAccent> take(ModifierFlags flags);

    // An auto-repeat of the dead key itself is swallowed: nothing changes while an accent waits and nothing
    // interrupted.
    [[nodiscard]] bool swallows(bool isRepeat) const;
    // After a key-down the keystroke handled: the accent it leaves, counted from now.
    void keyHandled(std::optional<WaitingAccent> next);
    // A modifier change keeps the accent only in Latin mode without Control or Command. It gives the accent
    // it drops, for the caller to type on its own rather than lose; none when a click may have moved the
    // caret since.
    [[nodiscard]] std::optional<WaitingAccent> modifiersChanged(ModifierFlags flags);
    // Activation for a client starts afresh.
    void activated();

    [[nodiscard]] const std::optional<WaitingAccent>& waiting() const { return waiting_; }

private:
    [[nodiscard]] static Counter defaultCounter();

    std::optional<WaitingAccent> waiting_;
    Counter clickCount_;
    std::uint32_t clicksSeen_ = 0;
};

}  // namespace velk
