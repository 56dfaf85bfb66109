#include "Editor/DepictedDisplay.hpp"

#include "Core/Keys/KeyboardConditions.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Platform/Foundation/Error.hpp"

namespace velk {

KeyboardSize DepictedDisplay::keyboardSize() const {
    // A private set, so that depicting a device never changes the conditions of a keyboard on screen.
    KeyboardConditions conditions;
    conditions.setGlobeRequired(globeRequired);
    conditions.setSizePredicates(size.width, size.height);
    conditions.setCapsLockSwitchesScript(UserSettings::capsLockSwitchesToABC());
    for (const KeyboardSize candidate : allKeyboardSizes) {
        if (conditions.isActive(rawValue(candidate))) {
            return candidate;
        }
    }
    fatal("The keyboard conditions of a depicted display hold no size class");
}

}  // namespace velk
