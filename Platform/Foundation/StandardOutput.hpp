// Writing to standard output from a process whose reader may have gone away.
#pragma once

#include <string_view>

namespace velk {

// Writes and flushes the text in one locked stdio call, so lines from two threads stay whole. A closed
// or unread output swallows it: the broken pipe never ends the process.
void writeToStandardOutput(std::string_view text);

}  // namespace velk
