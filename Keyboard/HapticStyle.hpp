#pragma once

namespace velk {

enum class HapticStyle { light, soft };

}  // namespace velk
