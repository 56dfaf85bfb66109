// The setting defaults of the desktop host, registered over the shared defaults at start-up: the keyboard
// viewer shows at first, and a double space types two spaces. Stored choices still win.
#pragma once

#include "Platform/Foundation/PropertyList.hpp"

#include <map>
#include <string>

namespace velk {

class MacPreferenceDefaults {
public:
    MacPreferenceDefaults() = delete;

    [[nodiscard]] static const std::map<std::string, PropertyListValue>& differences();
};

}  // namespace velk
