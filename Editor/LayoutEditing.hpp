// What a host of the layout browser lets it do besides looking: start a new custom layout from a built-in
// one, and open a custom layout in the editor. A browser without it is read-only.
#pragma once

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Settings/UserSettings.hpp"

#include <functional>

namespace velk {

// Both callbacks run on the main thread.
struct LayoutEditing {
    std::function<void(UserSettings::KeyboardLayout)> onCreate;
    std::function<void(const CustomLayoutLibrary::Entry&)> onEdit;
};

}  // namespace velk
