/*
 * Gives the two differing defaults as one map, built on the first call and shared by reference
 * with every later caller.
 */
#include "Server/MacPreferenceDefaults.hpp"

#include "Core/Settings/UserSettings.hpp"

namespace velk {

const std::map<std::string, PropertyListValue>& MacPreferenceDefaults::differences() {
    static const std::map<std::string, PropertyListValue> shared{
        {std::string(UserSettings::Keys::doubleSpaceForPeriod), PropertyListValue(false)},
        {"keyboardViewerShown", PropertyListValue(true)},
    };
    return shared;
}

}  // namespace velk
