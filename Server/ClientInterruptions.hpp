// How often something other than typing may have moved the caret in the client: focus changes, resets and
// caret jumps that our own commits did not cause, as the input method framework reports them. It stands in
// for a count of mouse clicks, which an input method cannot see in other applications: a change between two
// looks cancels what waits for the next key.
#pragma once

#include <cstdint>

namespace velk {

class ClientInterruptions {
public:
    ClientInterruptions() = delete;

    // Wraps around in 32 bits.
    [[nodiscard]] static std::uint32_t count();
    static void note();
};

}  // namespace velk
