// Quoted text in the editor's sentences: between curly double quotation marks, exactly as given.
#pragma once

#include <string>
#include <string_view>

namespace velk {

[[nodiscard]] std::string curlyQuoted(std::string_view text);

}  // namespace velk
