/*
 * Maps editing command names to focus moves through a small table, with the cancelling command
 * handled apart because it carries no step count.
 */
#include "EditorViews/TargetKey.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace velk {

namespace {

// Right and down count as forward, like Tab; left and up count as backward.
const std::array<std::pair<std::string_view, int>, 6> stepsByCommand{{
    {"insertTab:", 1},
    {"insertBacktab:", -1},
    {"moveRight:", 1},
    {"moveDown:", 1},
    {"moveLeft:", -1},
    {"moveUp:", -1},
}};

}  // namespace

std::optional<TargetKey> TargetKey::of(std::string_view command) {
    if (command == "cancelOperation:") {
        return escape();
    }
    const auto found = std::find_if(stepsByCommand.begin(), stepsByCommand.end(),
                                    [&](const auto& entry) { return entry.first == command; });
    // An unlisted command gives none, while "moveUp:" finds -1 and becomes a step back by one.
    if (found == stepsByCommand.end()) {
        return std::nullopt;
    }
    return step(found->second);
}

std::optional<int> TargetKey::steps() const {
    if (const auto* moving = std::get_if<Step>(&value_)) {
        return moving->by;
    }
    return std::nullopt;
}

}  // namespace velk
