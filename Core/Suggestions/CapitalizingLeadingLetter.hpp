// Capitalising a suggestion at the start of a sentence: only its first letter, the rest as it stands.
#pragma once

#include <string>
#include <string_view>

namespace velk {

// The text with its first character upper-cased when that character is lower-case; otherwise unchanged.
[[nodiscard]] std::string capitalizingLeadingLetter(std::string_view text);

}  // namespace velk
