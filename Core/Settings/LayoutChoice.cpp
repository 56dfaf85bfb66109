/*
 * Creates layout choices as plain values and derives their names and hash from the kind and the
 * payload that belongs to it.
 */
#include "Core/Settings/LayoutChoice.hpp"

#include <utility>

namespace velk {

LayoutChoice::LayoutChoice(Kind kind, UserSettings::KeyboardLayout layout, std::string name)
    : kind_(kind), layout_(layout), name_(std::move(name)) {}

LayoutChoice LayoutChoice::template_(UserSettings::KeyboardLayout layout) { return {Kind::template_, layout, {}}; }

LayoutChoice LayoutChoice::custom(std::string name) {
    return {Kind::custom, UserSettings::KeyboardLayout::igc, std::move(name)};
}

const std::array<LayoutChoice, 5>& LayoutChoice::templates() {
    // The elements are written out because LayoutChoice has no default constructor to fill an
    // array with first. A sixth layout needs another element here and a larger array size.
    static const std::array<LayoutChoice, 5> choices = [] {
        const auto& layouts = UserSettings::allKeyboardLayouts;
        return std::array<LayoutChoice, 5>{template_(layouts[0]), template_(layouts[1]), template_(layouts[2]),
                                           template_(layouts[3]), template_(layouts[4])};
    }();
    return choices;
}

// Both branches give views of string literals, so the result may outlive the choice.
std::string_view LayoutChoice::layerName() const { return isCustom() ? "custom" : rawValue(layout_); }

std::string LayoutChoice::displayName() const { return isCustom() ? name_ : std::string(velk::displayName(layout_)); }

}  // namespace velk

std::size_t std::hash<velk::LayoutChoice>::operator()(const velk::LayoutChoice& choice) const noexcept {
    // The marker keeps a custom layout named "igc", hashed as "1igc", apart from the igc template,
    // hashed as "0igc".
    std::string marked = choice.isCustom() ? "1" : "0";
    marked += choice.isCustom() ? choice.customName() : std::string(velk::rawValue(choice.layout()));
    return std::hash<std::string>{}(marked);
}
