/*
 * Finds a layer's layout by exact name; a miss adds nothing to the set.
 */
#include "Core/Layouts/KeyboardDefinitions.hpp"

namespace velk {

const KeyboardLayout* KeyboardDefinitions::keyboard(std::string_view named) const {
    const auto layout = layouts.find(named);
    return layout == layouts.end() ? nullptr : &layout->second;
}

}  // namespace velk
