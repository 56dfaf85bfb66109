// The unified log: lines tagged with a subsystem and a category, at one of five levels, on standard error.
#pragma once

#include <string>
#include <string_view>

namespace velk {

// The subsystem the system's own components log under.
inline constexpr const char* logSubsystem = "io.tarvo.Velk-Keys";

// Writes each message as one write of "subsystem[category] level: message\n" to standard error, so lines
// from several threads never interleave. Writing never fails visibly.
class Log {
public:
    Log(std::string subsystem, std::string category);

    // The default level ("default"): what is worth keeping.
    void notice(std::string_view message) const;
    // Helpful but not essential ("info").
    void info(std::string_view message) const;
    // Detail for developers ("debug").
    void debug(std::string_view message) const;
    // An operation failed ("error").
    void error(std::string_view message) const;
    // A fault in the program itself ("fault").
    void fault(std::string_view message) const;

    [[nodiscard]] const std::string& subsystem() const { return subsystem_; }
    [[nodiscard]] const std::string& category() const { return category_; }

private:
    void write(std::string_view level, std::string_view message) const;

    std::string subsystem_;
    std::string category_;
};

}  // namespace velk
