/*
 * Each level passes its own marker to write, which builds the whole line and outputs it in one
 * call.
 */
#include "Core/Services/DefaultLogger.hpp"

#include "Platform/Foundation/StandardOutput.hpp"

#include <utility>

namespace velk {

DefaultLogger::DefaultLogger(std::string category) : category_(std::move(category)) {}

void DefaultLogger::debug(std::string_view message) { write("] DEBUG: ", message); }
void DefaultLogger::info(std::string_view message) { write("] INFO: ", message); }
void DefaultLogger::warning(std::string_view message) { write("] WARNING: ", message); }
void DefaultLogger::error(std::string_view message) { write("] ERROR: ", message); }

void DefaultLogger::write(std::string_view marker, std::string_view message) const {
    std::string line;
    // The two ones count the opening bracket and the newline: category "Core", marker "] INFO: "
    // and message "ok" need 1 + 4 + 8 + 2 + 1 = 16.
    line.reserve(1 + category_.size() + marker.size() + message.size() + 1);
    line += '[';
    line += category_;
    line += marker;
    line += message;
    line += '\n';
    writeToStandardOutput(line);
}

}  // namespace velk
