// A layout as the layout library shows it: one of the built-in templates or one entry of the user's
// custom-layout library, with the names and keyboard that the list and the detail pane draw.
#pragma once

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Layouts/KeyboardLayout.hpp"
#include "Core/Settings/UserSettings.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace velk {

class ShownLayout {
public:
    // Stays the same across re-readings of the library: a custom layout is known by its file name, which
    // is fixed on disk, not by a display name read from its contents.
    class ID {
    public:
        [[nodiscard]] static ID ofTemplate(UserSettings::KeyboardLayout layout) { return ID(layout); }
        [[nodiscard]] static ID custom(std::string fileName) { return ID(std::move(fileName)); }

        [[nodiscard]] std::optional<UserSettings::KeyboardLayout> templateLayout() const;
        // The file name of a custom layout; none for a template.
        [[nodiscard]] const std::string* fileName() const { return std::get_if<std::string>(&value_); }

        bool operator==(const ID&) const = default;

    private:
        explicit ID(UserSettings::KeyboardLayout layout) : value_(layout) {}
        explicit ID(std::string fileName) : value_(std::move(fileName)) {}

        std::variant<UserSettings::KeyboardLayout, std::string> value_;
    };

    [[nodiscard]] static ShownLayout ofTemplate(UserSettings::KeyboardLayout layout) { return ShownLayout(layout); }
    [[nodiscard]] static ShownLayout custom(CustomLayoutLibrary::Entry entry) { return ShownLayout(std::move(entry)); }

    [[nodiscard]] std::optional<UserSettings::KeyboardLayout> templateLayout() const;
    // The library entry of a custom layout; none for a template.
    [[nodiscard]] const CustomLayoutLibrary::Entry* entry() const {
        return std::get_if<CustomLayoutLibrary::Entry>(&value_);
    }

    [[nodiscard]] ID id() const;
    // A template's fixed name; a custom layout's display name, falling back to its library name and then
    // to its file name when it cannot be read.
    [[nodiscard]] std::string name() const;
    // The name of a custom layout's entry, without copying the entry into a shown layout.
    [[nodiscard]] static std::string name(const CustomLayoutLibrary::Entry& entry);
    // A template's fixed sentence; a readable custom layout's own description; empty for an unreadable one.
    [[nodiscard]] std::string description() const;
    // "by " and the author of a readable custom layout that names one.
    [[nodiscard]] std::optional<std::string> author() const;
    // The loaded keyboard: a template's from the process-wide table, loaded once; none for an unreadable
    // custom layout. Lives as long as this value (a template's, as long as the process).
    [[nodiscard]] const KeyboardLayout* keyboardLayout() const;

private:
    explicit ShownLayout(UserSettings::KeyboardLayout layout) : value_(layout) {}
    explicit ShownLayout(CustomLayoutLibrary::Entry entry) : value_(std::move(entry)) {}

    std::variant<UserSettings::KeyboardLayout, CustomLayoutLibrary::Entry> value_;
};

}  // namespace velk

template <>
struct std::hash<velk::ShownLayout::ID> {
    std::size_t operator()(const velk::ShownLayout::ID& id) const noexcept;
};
