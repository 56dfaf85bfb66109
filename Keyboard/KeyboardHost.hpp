// The host that presents the keyboard, which the keyboard state asks about automatic capitals. It is held
// weakly, so the state never keeps it alive.
#pragma once

#include "Keyboard/TypingHost.hpp"

namespace velk {

class KeyboardHost : public TypingHost {
public:
    // Whether the host wants the next letter capitalised automatically.
    [[nodiscard]] virtual bool proposesAutoCapital() = 0;
};

}  // namespace velk
