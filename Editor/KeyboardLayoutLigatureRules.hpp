// A loaded keyboard's ligatures as the rules the layout library lists.
#pragma once

#include "Core/Definitions/LigatureRule.hpp"
#include "Core/Layouts/KeyboardLayout.hpp"

#include <vector>

namespace velk {

// Ligatures in ascending order of their text as Unicode scalars, canonically equivalent texts counting
// as equal; each ligature's pairs in stored order. Empty when the layout has no ligatures.
[[nodiscard]] std::vector<LigatureRule> ligatureRules(const KeyboardLayout& layout);

}  // namespace velk
