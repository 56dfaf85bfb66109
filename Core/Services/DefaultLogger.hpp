// The logger that writes "[category] LEVEL: message" lines to standard output.
#pragma once

#include "Core/Services/LoggerProtocol.hpp"

#include <string>
#include <string_view>

namespace velk {

class DefaultLogger final : public LoggerProtocol {
public:
    explicit DefaultLogger(std::string category);

    [[nodiscard]] const std::string& category() const { return category_; }

    void debug(std::string_view message) override;
    void info(std::string_view message) override;
    void warning(std::string_view message) override;
    void error(std::string_view message) override;

private:
    void write(std::string_view marker, std::string_view message) const;

    const std::string category_;
};

}  // namespace velk
