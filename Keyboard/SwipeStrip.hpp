// What the suggestion strip shows of a swipe: the words read while the finger draws, or the final ones
// once it lifts.
#pragma once

#include "Keyboard/SwipeTypingSession.hpp"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace velk {

struct SwipeStrip {
    struct Drawing {
        std::shared_ptr<SwipeTypingSession> session;
        std::vector<std::string> candidates;

        bool operator==(const Drawing&) const = default;
    };
    struct Lifted {
        std::vector<std::string> candidates;

        bool operator==(const Lifted&) const = default;
    };

    std::variant<Drawing, Lifted> state;

    bool operator==(const SwipeStrip&) const = default;
};

}  // namespace velk
