// How an editor panel reaches the editing session it shows: it reads the owner's value and hands a changed
// copy back whole. The panel keeps no session of its own; the owner redraws its panels after each write.
#pragma once

#include "Editor/LayoutEditingSession.hpp"

#include <functional>
#include <utility>

namespace velk {

struct SessionBinding {
    std::function<const LayoutEditingSession&()> read;
    std::function<void(LayoutEditingSession)> write;

    // Copies the session, applies one operation and writes the result back.
    template <class Operation>
    void apply(Operation&& operation) const {
        LayoutEditingSession session = read();
        std::forward<Operation>(operation)(session);
        write(std::move(session));
    }
};

}  // namespace velk
