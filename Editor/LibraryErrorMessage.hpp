// The sentence that tells the user why the custom-layout library refused a change.
#pragma once

#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"

#include <optional>
#include <string>

namespace velk {

// Names the layout in quotes; none for unreadableFileName, which is never shown to the user but
// handled like any other failed write.
[[nodiscard]] std::optional<std::string> message(const CustomLayoutLibrary::LibraryError& error);

}  // namespace velk
