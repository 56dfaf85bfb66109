/*
 * A key is disabled only if it is the return key and isEnabled is false.
 */
#include "Core/ReturnKeyFace.hpp"

#include "Core/KeyModel.hpp"

namespace velk {

bool ReturnKeyFace::disables(const KeyModel& key) const { return !isEnabled && key.isReturnKey(); }

}  // namespace velk
