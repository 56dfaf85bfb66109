// Where a click reaches the second of the spelling choices that the engine shows after a typed word, found
// as the popup lays the choices out. Apart from the IBus tests, since Qt's keywords break GLib's headers.
#pragma once

#include <string>

namespace velk::testing {

// The offset from the popup's left edge at which the second choice begins: the first is the typed word.
[[nodiscard]] int secondSpellingChoiceOffset(const std::string& typed);

}  // namespace velk::testing
