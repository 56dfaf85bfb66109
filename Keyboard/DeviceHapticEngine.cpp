#include "Keyboard/DeviceHapticEngine.hpp"

namespace velk {

DeviceHapticEngine::DeviceHapticEngine(std::span<const HapticStyle> /*styles*/) {}

void DeviceHapticEngine::impact(HapticStyle /*style*/, double /*intensity*/) {}

}  // namespace velk
