// The custom-layout preferences in the user defaults: the selected layout, the remembered custom layout
// and the layouts the input menu offers.
#pragma once

#include "Core/Settings/LayoutChoice.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

class UserDefaults;

// Reads the defaults anew on every call and never fails: values that are missing or of an unexpected
// kind read as the fall-backs. Posting the change notices is left to the library.
class CustomLayoutPreferences {
public:
    static constexpr std::string_view selectedKeyboardLayoutKey = "selectedKeyboardLayout";
    static constexpr std::string_view selectedCustomLayoutKey = "selectedCustomLayout";
    static constexpr std::string_view inputMenuLayoutsKey = "inputMenuLayouts";

    explicit CustomLayoutPreferences(UserDefaults& defaults) : defaults_(&defaults) {}

    // The stored choice; the declared default template when none is stored or it names no layout.
    [[nodiscard]] LayoutChoice selection() const;
    // The remembered custom layout's name.
    [[nodiscard]] std::optional<std::string> chosenName() const;
    // Selecting a template keeps the remembered custom layout.
    void store(const LayoutChoice& choice) const;

    // The stored menu list; all templates when none is stored.
    [[nodiscard]] std::vector<LayoutChoice> shownInMenu() const;
    void storeShownInMenu(const std::vector<LayoutChoice>& choices) const;
    [[nodiscard]] bool isShownInMenu(const LayoutChoice& choice) const;
    // Showing a choice that is already shown moves it to the end.
    void showInMenu(const LayoutChoice& choice, bool shown) const;

    // The input menu: the templates shown or selected, in built-in order, then the custom layouts shown
    // that have a file, and a custom selection even without one, in name order (LayoutNames::sortsBefore:
    // letter case ignored, digits by value, in the user's locale).
    [[nodiscard]] std::vector<LayoutChoice> menuChoices(
        const std::function<bool(const std::string& name)>& hasFile) const;

    // A layout saved under a new name starts hidden from the menu, also where a stale entry of its name
    // (in any letter case) was left behind; the first one becomes the remembered custom layout while the
    // selection stays as it is.
    void adoptNewLayout(const std::string& name) const;
    // Follows a rename (to the new name) or a deletion (to none) in the remembered layout and the menu.
    void repointReferences(const std::string& from, const std::optional<std::string>& to) const;

private:
    UserDefaults* defaults_;
};

}  // namespace velk
