#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

class TextInputContext;

// A short process-wide stack of undo steps: while the text before the caret is exactly what a step left
// behind, a backspace takes that step back instead of deleting a character. Main thread only.
class BackspaceUndo {
public:
    using Undo = std::function<void(TextInputContext&)>;

    struct Step {
        std::string contextAfter;  // the text before the caret right after the step's edit
        Undo undo;                 // the edit that takes the step back
    };

    BackspaceUndo() = delete;

    // Pushes a step for an edit made from `stepFrom` (the text before the caret before the edit) that left
    // the context's current text. A step only stands on a step whose result is exactly where it started;
    // otherwise the stack is emptied first. Without a text before or after the edit the stack is emptied.
    static void record(std::optional<std::string_view> stepFrom, TextInputContext& in, Undo undo);

    // Replays the top step's undo when the text before the caret is still what the step left and nothing
    // is selected, and returns true. Otherwise runs the ordinary deletion, empties the stack and returns false.
    static bool handleBackspace(TextInputContext& proxy, const std::function<void()>& performDelete);

    static void resetState();
};

}  // namespace velk
