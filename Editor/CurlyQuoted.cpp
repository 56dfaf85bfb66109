/*
 * Wraps text in curly quotes, leaving any inner quotes untouched.
 */
#include "Editor/CurlyQuoted.hpp"

namespace velk {

std::string curlyQuoted(std::string_view text) { return "\u201C" + std::string(text) + "\u201D"; }

}  // namespace velk
