#include "Core/Typing/BackspaceUndo.hpp"

#include "Core/Typing/TextInputContext.hpp"

#include <utility>
#include <vector>

namespace velk {

namespace {

std::vector<BackspaceUndo::Step>& steps() {
    static std::vector<BackspaceUndo::Step> stack;
    return stack;
}

}  // namespace

void BackspaceUndo::record(std::optional<std::string_view> stepFrom, TextInputContext& in, Undo undo) {
    auto& stack = steps();
    if (!stepFrom) {
        stack.clear();
        return;
    }
    std::optional<std::string> after = in.documentContextBeforeInput();
    if (!after) {
        stack.clear();
        return;
    }
    if (!stack.empty() && stack.back().contextAfter != *stepFrom) {
        stack.clear();
    }
    stack.push_back(Step{std::move(*after), std::move(undo)});
}

bool BackspaceUndo::handleBackspace(TextInputContext& proxy, const std::function<void()>& performDelete) {
    auto& stack = steps();
    const auto deleteNormally = [&] {
        performDelete();
        stack.clear();
        return false;
    };
    if (stack.empty()) {
        return deleteNormally();
    }
    if (const std::optional<std::string> selected = proxy.selectedText(); selected && !selected->empty()) {
        return deleteNormally();
    }
    const std::optional<std::string> before = proxy.documentContextBeforeInput();
    if (!before || *before != stack.back().contextAfter) {
        return deleteNormally();
    }
    // Popped before it runs: the undo may record a step of its own onto what remains.
    const Undo undo = std::move(stack.back().undo);
    stack.pop_back();
    undo(proxy);
    return true;
}

void BackspaceUndo::resetState() { steps().clear(); }

}  // namespace velk
