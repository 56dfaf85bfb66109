// The input method's menu as the desktop shows it beside the input source (the IBus property list).
#pragma once

#include <string>
#include <vector>

namespace velk {

struct InputMenuItem {
    enum class Kind {
        // One of a group of choices, of which the checked one is current.
        radio,
        // A switch that is on when checked.
        toggle,
        // A command (such as "Settings…").
        command,
        separator,
    };

    Kind kind = Kind::command;
    // Names the item when it is activated; unique within the menu. Separators need none.
    std::string key;
    std::string label;
    bool checked = false;
    // False shows the item greyed out; it cannot be activated.
    bool sensitive = true;

    bool operator==(const InputMenuItem&) const = default;
};

using InputMenu = std::vector<InputMenuItem>;

}  // namespace velk
