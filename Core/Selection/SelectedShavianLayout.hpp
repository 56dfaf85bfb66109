// The layout the user types with, loaded: a built-in template, or a custom layout that falls back to the
// declared default template, saying why, when its file is missing, unreadable or invalid.
#pragma once

#include "Core/CustomLayouts/CustomLayout.hpp"
#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Layouts/KeyboardLayout.hpp"
#include "Core/Services/LoggerProtocol.hpp"
#include "Core/Settings/LayoutChoice.hpp"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace velk {

class Bundle;

// A value; main thread only, since loading reads files synchronously.
class SelectedShavianLayout {
public:
    // A custom layout that does not load is logged and replaced by the fall-back template, so this throws
    // only the KeyboardDefinitionLoader::LoaderError of a built-in layout. An absent bundle means the core
    // library's.
    [[nodiscard]] static SelectedShavianLayout load(const LayoutChoice& choice, const Bundle* bundle,
                                                    const CustomLayoutLibrary& customLayouts,
                                                    const std::shared_ptr<LoggerProtocol>& logger);
    // For callers that cannot go on without a layout: a built-in layout that does not load is a broken
    // installation and stops the program.
    [[nodiscard]] static SelectedShavianLayout loadInstalled(const LayoutChoice& choice,
                                                             const CustomLayoutLibrary& customLayouts,
                                                             const std::shared_ptr<LoggerProtocol>& logger);

    // What was asked for; still the custom choice when the fall-back is typed.
    [[nodiscard]] const LayoutChoice& choice() const { return choice_; }
    // What is typed.
    [[nodiscard]] const KeyboardLayout& keyboardLayout() const { return keyboardLayout_; }
    // The custom layout, when it loaded.
    [[nodiscard]] const std::optional<CustomLayout>& custom() const { return custom_; }
    // The template's, the custom layout's, or after a fall-back the fall-back template's display name.
    [[nodiscard]] const std::string& displayName() const { return displayName_; }
    // Why the custom layout did not load; null when nothing failed.
    [[nodiscard]] const std::exception_ptr& customLayoutFailure() const { return customLayoutFailure_; }
    // The custom layout file's bytes as read at load time, whether or not they loaded; absent for a
    // template and when the file could not be read.
    [[nodiscard]] const std::optional<std::string>& customRecord() const { return customRecord_; }

    // Whether loading the choice now would give this same selection: the same choice, and the same file
    // bytes as then (an unreadable file counts as none).
    [[nodiscard]] bool isCurrent(const LayoutChoice& choice, const CustomLayoutLibrary& in) const;
    // The same choice over the same file bytes.
    [[nodiscard]] bool typesSame(const SelectedShavianLayout& as) const;

private:
    SelectedShavianLayout(LayoutChoice choice, KeyboardLayout keyboardLayout, std::optional<CustomLayout> custom,
                          std::string displayName, std::exception_ptr customLayoutFailure,
                          std::optional<std::string> customRecord);

    LayoutChoice choice_;
    KeyboardLayout keyboardLayout_;
    std::optional<CustomLayout> custom_;
    std::string displayName_;
    std::exception_ptr customLayoutFailure_;
    std::optional<std::string> customRecord_;
};

}  // namespace velk
