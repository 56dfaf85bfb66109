// A logger that keeps every line with its level, so that a test can see what was logged.
#pragma once

#include "Core/Services/LoggerProtocol.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace velk::testing {

class RecordingLogger final : public LoggerProtocol {
public:
    void debug(std::string_view message) override { lines.push_back("debug: " + std::string(message)); }
    void info(std::string_view message) override { lines.push_back("info: " + std::string(message)); }
    void warning(std::string_view message) override { lines.push_back("warning: " + std::string(message)); }
    void error(std::string_view message) override { lines.push_back("error: " + std::string(message)); }

    // The error lines without their level.
    [[nodiscard]] std::vector<std::string> errors() const {
        std::vector<std::string> found;
        constexpr std::string_view level = "error: ";
        for (const auto& line : lines) {
            if (line.starts_with(level)) {
                found.push_back(line.substr(level.size()));
            }
        }
        return found;
    }

    std::vector<std::string> lines;
};

}  // namespace velk::testing
