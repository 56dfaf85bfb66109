// The sentence that tells the user why a layout file could not be imported.
#pragma once

#include "Core/CustomLayouts/LayoutFileError.hpp"

#include <string>

namespace velk {

// Complete in itself; the place that shows it adds what did not happen.
[[nodiscard]] std::string message(const LayoutFileError& error);

}  // namespace velk
