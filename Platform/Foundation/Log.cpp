/*
 * Formats each message into a single line and sends it to standard error; the five level methods
 * differ only in the level name they pass to write.
 */
#include "Platform/Foundation/Log.hpp"

#include <cstdio>
#include <utility>

namespace velk {

Log::Log(std::string subsystem, std::string category)
    : subsystem_(std::move(subsystem)), category_(std::move(category)) {}

void Log::notice(std::string_view message) const { write("default", message); }

void Log::info(std::string_view message) const { write("info", message); }

void Log::debug(std::string_view message) const { write("debug", message); }

void Log::error(std::string_view message) const { write("error", message); }

void Log::fault(std::string_view message) const { write("fault", message); }

void Log::write(std::string_view level, std::string_view message) const {
    std::string line;
    // The 6 counts the fixed characters: one for the opening bracket, two for the closing bracket
    // and space, two for the colon and space, and one for the newline.
    line.reserve(subsystem_.size() + category_.size() + level.size() + message.size() + 6);
    line.append(subsystem_).append("[").append(category_).append("] ");
    line.append(level).append(": ").append(message).append("\n");
    // One locked stdio call per line keeps concurrent lines whole; a closed stream just swallows it.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace velk
