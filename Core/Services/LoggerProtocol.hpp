// The logger that loaders are handed, so each host decides where their messages go.
#pragma once

#include <string_view>

namespace velk {

class LoggerProtocol {
public:
    virtual ~LoggerProtocol() = default;

    // Detail for developers, such as each file loaded.
    virtual void debug(std::string_view message) = 0;
    // A normal event.
    virtual void info(std::string_view message) = 0;
    // Something was wrong but work went on with a fall-back.
    virtual void warning(std::string_view message) = 0;
    // An operation failed.
    virtual void error(std::string_view message) = 0;
};

}  // namespace velk
