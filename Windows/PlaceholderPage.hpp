// A page that carries only its title, for a tab whose own page is not built yet.
#pragma once

#include "Windows/WindowPage.hpp"

#include <string>

namespace velk {

[[nodiscard]] WindowPage placeholderPage(std::string title);

}  // namespace velk
