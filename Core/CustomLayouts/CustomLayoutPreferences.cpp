#include "Core/CustomLayouts/CustomLayoutPreferences.hpp"

#include "Core/CustomLayouts/LayoutNames.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/PropertyList.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

#include <algorithm>
#include <set>

namespace velk {

namespace {

constexpr std::string_view customSelection = "custom";
constexpr std::string_view customMenuPrefix = "custom:";

[[nodiscard]] std::string menuString(const LayoutChoice& choice) {
    if (choice.isCustom()) {
        return std::string(customMenuPrefix) + choice.customName();
    }
    return std::string(rawValue(choice.layout()));
}

[[nodiscard]] std::optional<LayoutChoice> menuChoice(std::string_view stored) {
    if (stored.starts_with(customMenuPrefix)) {
        return LayoutChoice::custom(std::string(stored.substr(customMenuPrefix.size())));
    }
    if (const auto layout = UserSettings::keyboardLayout(stored)) {
        return LayoutChoice::template_(*layout);
    }
    return std::nullopt;
}

[[nodiscard]] bool holds(const std::vector<LayoutChoice>& choices, const LayoutChoice& choice) {
    return std::find(choices.begin(), choices.end(), choice) != choices.end();
}

}  // namespace

LayoutChoice CustomLayoutPreferences::selection() const {
    const auto selected = defaults_->string(selectedKeyboardLayoutKey);
    if (selected == customSelection) {
        if (auto name = chosenName()) {
            return LayoutChoice::custom(std::move(*name));
        }
    } else if (selected) {
        if (const auto layout = UserSettings::keyboardLayout(*selected)) {
            return LayoutChoice::template_(*layout);
        }
    }
    return LayoutChoice::template_(UserSettings::defaultKeyboardLayout());
}

std::optional<std::string> CustomLayoutPreferences::chosenName() const {
    return defaults_->string(selectedCustomLayoutKey);
}

void CustomLayoutPreferences::store(const LayoutChoice& choice) const {
    if (choice.isCustom()) {
        defaults_->set(selectedKeyboardLayoutKey, customSelection);
        defaults_->set(selectedCustomLayoutKey, choice.customName());
    } else {
        defaults_->set(selectedKeyboardLayoutKey, rawValue(choice.layout()));
    }
}

std::vector<LayoutChoice> CustomLayoutPreferences::shownInMenu() const {
    const auto stored = defaults_->stringArray(inputMenuLayoutsKey);
    if (!stored) {
        const auto& templates = LayoutChoice::templates();
        return {templates.begin(), templates.end()};
    }
    std::vector<LayoutChoice> choices;
    for (const auto& string : *stored) {
        if (auto choice = menuChoice(string)) {
            choices.push_back(std::move(*choice));
        }
    }
    return choices;
}

void CustomLayoutPreferences::storeShownInMenu(const std::vector<LayoutChoice>& choices) const {
    PropertyListValue::Array strings;
    strings.reserve(choices.size());
    for (const auto& choice : choices) {
        strings.emplace_back(menuString(choice));
    }
    defaults_->set(inputMenuLayoutsKey, std::move(strings));
}

bool CustomLayoutPreferences::isShownInMenu(const LayoutChoice& choice) const { return holds(shownInMenu(), choice); }

void CustomLayoutPreferences::showInMenu(const LayoutChoice& choice, bool shown) const {
    auto choices = shownInMenu();
    std::erase(choices, choice);
    if (shown) {
        choices.push_back(choice);
    }
    storeShownInMenu(choices);
}

std::vector<LayoutChoice> CustomLayoutPreferences::menuChoices(
    const std::function<bool(const std::string& name)>& hasFile) const {
    const auto shown = shownInMenu();
    const auto selected = selection();

    std::vector<LayoutChoice> menu;
    for (const auto& choice : LayoutChoice::templates()) {
        if (choice == selected || holds(shown, choice)) {
            menu.push_back(choice);
        }
    }

    std::vector<std::string> names;
    std::set<std::string, std::less<>> seen;
    const auto addName = [&](const std::string& name) {
        if (seen.insert(name).second) {
            names.push_back(name);
        }
    };
    for (const auto& choice : shown) {
        if (choice.isCustom() && hasFile(choice.customName())) {
            addName(choice.customName());
        }
    }
    // The selected layout stays reachable in the menu even when its file has gone.
    if (selected.isCustom()) {
        addName(selected.customName());
    }
    std::stable_sort(names.begin(), names.end(), LayoutNames::sortsBefore);
    for (auto& name : names) {
        menu.push_back(LayoutChoice::custom(std::move(name)));
    }
    return menu;
}

void CustomLayoutPreferences::adoptNewLayout(const std::string& name) const {
    auto menu = shownInMenu();
    const auto dropped = std::erase_if(menu, [&](const LayoutChoice& choice) {
        return choice.isCustom() && LayoutNames::sameIgnoringCase(choice.customName(), name);
    });
    if (dropped > 0) {
        storeShownInMenu(menu);
    }
    if (chosenName()) {
        return;
    }
    // Written out, so that the stored selection still names the template once a custom layout is remembered.
    if (const auto selected = selection(); !selected.isCustom()) {
        store(selected);
    }
    defaults_->set(selectedCustomLayoutKey, name);
}

void CustomLayoutPreferences::repointReferences(const std::string& from, const std::optional<std::string>& to) const {
    if (chosenName() == from) {
        if (to) {
            defaults_->set(selectedCustomLayoutKey, *to);
        } else {
            defaults_->removeObject(selectedCustomLayoutKey);
        }
        // A "custom" selection left without a remembered name is replaced by the template it falls back to.
        if (const auto now = selection(); !now.isCustom()) {
            store(now);
        }
    }

    auto choices = shownInMenu();
    const auto old = std::find(choices.begin(), choices.end(), LayoutChoice::custom(from));
    if (old == choices.end()) {
        return;
    }
    if (to) {
        *old = LayoutChoice::custom(*to);
    } else {
        choices.erase(old);
    }
    storeShownInMenu(choices);
}

}  // namespace velk
