// The US key token of each character key of an ANSI Mac keyboard, by the virtual key code it reports:
// the first of the two steps from a hardware key to a layout's key.
#pragma once

#include <map>
#include <string>

namespace velk {

// The 47 character keys; Return, Tab, Space, code 10 and every code above 50 have no entry. Built on
// first use, never changed.
[[nodiscard]] const std::map<int, std::string>& usKeyTokensByKeyCode();

}  // namespace velk
