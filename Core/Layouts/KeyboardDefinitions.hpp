// A set of loaded layouts by layer name: a main layout and its companion layers.
#pragma once

#include "Core/Layouts/KeyboardLayout.hpp"

#include <map>
#include <string>
#include <string_view>

namespace velk {

struct KeyboardDefinitions {
    std::map<std::string, KeyboardLayout, std::less<>> layouts;

    // The layout stored under the name; null when there is none. It lives as long as this set.
    [[nodiscard]] const KeyboardLayout* keyboard(std::string_view named) const;
};

}  // namespace velk
