// The sentence that tells the user why the core refused a layout or an edit of one.
#pragma once

#include "Core/Definitions/LayoutMappingError.hpp"

#include <string>

namespace velk {

// One whole sentence per case, naming the offending key, glyph, sizes or rule. The editor never makes
// the edits that raise tokenNotPlaced or noLigatureRule and no file raises them, so asking for their
// reason stops the program.
[[nodiscard]] std::string reason(const LayoutMappingError& error);

}  // namespace velk
