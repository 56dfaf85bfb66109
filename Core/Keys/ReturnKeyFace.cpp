/*
 * Keeps a disabled face from blocking anything but the return key.
 */
#include "Core/Keys/ReturnKeyFace.hpp"

#include "Core/Keys/KeyModel.hpp"

namespace velk {

bool ReturnKeyFace::disables(const KeyModel& key) const { return !isEnabled && key.isReturnKey(); }

}  // namespace velk
