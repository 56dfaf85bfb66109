// The logger that drops every message.
#pragma once

#include "Core/Services/LoggerProtocol.hpp"

#include <string_view>

namespace velk {

class SilentLogger final : public LoggerProtocol {
public:
    void debug(std::string_view) override {}
    void info(std::string_view) override {}
    void warning(std::string_view) override {}
    void error(std::string_view) override {}
};

}  // namespace velk
