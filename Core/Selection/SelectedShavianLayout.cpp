/*
 * Resolves a choice into the layout to type with, and later tells whether that result still holds.
 * load keeps the custom file's bytes beside the layout, and isCurrent and typesSame compare those
 * bytes together with the choice instead of comparing layouts. After a fall-back the choice stays
 * custom while layout and display name come from the default template.
 */
#include "Core/Selection/SelectedShavianLayout.hpp"

#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/Error.hpp"

#include <utility>
#include <variant>

namespace velk {
SelectedShavianLayout::SelectedShavianLayout(LayoutChoice choice, KeyboardLayout keyboardLayout,
                                             std::optional<CustomLayout> custom, std::string displayName,
                                             std::exception_ptr customLayoutFailure,
                                             std::optional<std::string> customRecord)
    : choice_(std::move(choice)),
      keyboardLayout_(std::move(keyboardLayout)),
      custom_(std::move(custom)),
      displayName_(std::move(displayName)),
      customLayoutFailure_(std::move(customLayoutFailure)),
      customRecord_(std::move(customRecord)) {}

SelectedShavianLayout SelectedShavianLayout::load(const LayoutChoice& choice, const Bundle* bundle,
                                                  const CustomLayoutLibrary& customLayouts,
                                                  const std::shared_ptr<LoggerProtocol>& logger) {
    if (!choice.isCustom()) {
        return {choice,       KeyboardDefinitionLoader::loadLayout(choice.layout(), bundle, logger),
                std::nullopt, std::string(velk::displayName(choice.layout())),
                nullptr,      std::nullopt};
    }
    // The declared default rather than the stored setting, which may itself name this custom layout.
    const auto fallBack = UserSettings::defaultKeyboardLayout();
    auto entry = customLayouts.entry(choice.customName());
    if (auto* loaded = std::get_if<CustomLayoutLibrary::Loaded>(&entry.content)) {
        // Copied before the return, because the braced list is evaluated left to right and the
        // layout is moved from before the name is reached.
        std::string name = loaded->layout.displayName;
        return {choice,
                std::move(loaded->keyboardLayout),
                std::move(loaded->layout),
                std::move(name),
                nullptr,
                std::move(entry.record)};
    }
    auto failure = std::get<CustomLayoutLibrary::Entry::Unreadable>(entry.content).error;
    // Described here while failure still holds the exception; the return below moves it into the
    // result.
    logger->error("The custom layout " + choice.customName() + " does not load, so " + std::string(rawValue(fallBack)) +
                  " is typed: " + errorDescription(failure));
    // The bytes are kept even though they did not load, so an invalid file counts as current until
    // it changes and is not loaded again for nothing.
    return {choice,
            KeyboardDefinitionLoader::loadLayout(fallBack, bundle, logger),
            std::nullopt,
            std::string(velk::displayName(fallBack)),
            std::move(failure),
            std::move(entry.record)};
}

SelectedShavianLayout SelectedShavianLayout::loadInstalled(const LayoutChoice& choice,
                                                           const CustomLayoutLibrary& customLayouts,
                                                           const std::shared_ptr<LoggerProtocol>& logger) {
    // Only a built-in layout can raise this error, either the chosen one or the fall-back; other
    // exceptions pass through.
    try {
        return load(choice, nullptr, customLayouts, logger);
    } catch (const KeyboardDefinitionLoader::LoaderError& error) {
        fatal("Failed to load the " + std::string(choice.layerName()) + " keyboard layout: " + error.what());
    }
}

bool SelectedShavianLayout::isCurrent(const LayoutChoice& choice, const CustomLayoutLibrary& in) const {
    if (choice != choice_) {
        return false;
    }
    if (!choice.isCustom()) {
        // The choices are equal here, so this selection is a template too, and load gives a
        // template no record.
        return !customRecord_;
    }
    // Two absent records are equal: a file that was missing at load and still is leaves the
    // selection current, and its appearance makes it stale.
    return in.record(choice) == customRecord_;
}

bool SelectedShavianLayout::typesSame(const SelectedShavianLayout& as) const {
    return choice_ == as.choice_ && customRecord_ == as.customRecord_;
}

}  // namespace velk
