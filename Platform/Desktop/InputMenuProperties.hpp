// The input menu as an IBus property list.
#pragma once

#include "Platform/Desktop/InputMenu.hpp"

typedef struct _IBusPropList IBusPropList;

namespace velk {

// A new, floating list (IBus takes it over when it is registered). Separators get keys of their own,
// since IBus names every property.
[[nodiscard]] IBusPropList* inputMenuProperties(const InputMenu& menu);

}  // namespace velk
