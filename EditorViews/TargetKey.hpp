// The keys that move the editor's focus while a key or ligature slot is focused: a step forward or back
// (Tab, Shift-Tab and the arrows), or Escape.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

namespace velk {

class TargetKey {
public:
    struct Step {
        int by;
        bool operator==(const Step&) const = default;
    };
    struct Escape {
        bool operator==(const Escape&) const = default;
    };

    [[nodiscard]] static TargetKey step(int by) { return TargetKey(Step{by}); }
    [[nodiscard]] static TargetKey escape() { return TargetKey(Escape{}); }

    // The key for an editing command as the key bindings name it ("insertTab:", "moveLeft:",
    // "cancelOperation:", ...); none for a command that does not move the focus.
    [[nodiscard]] static std::optional<TargetKey> of(std::string_view command);

    // How many targets the focus moves; none for Escape.
    [[nodiscard]] std::optional<int> steps() const;
    [[nodiscard]] bool isEscape() const { return std::holds_alternative<Escape>(value_); }

    bool operator==(const TargetKey&) const = default;

private:
    explicit TargetKey(std::variant<Step, Escape> value) : value_(value) {}

    std::variant<Step, Escape> value_;
};

}  // namespace velk
