// A page that carries only its title, standing in for the pages a test does not look at.
#pragma once

#include "Windows/WindowPage.hpp"

#include <string>

namespace velk {

[[nodiscard]] WindowPage placeholderPage(std::string title);

}  // namespace velk
