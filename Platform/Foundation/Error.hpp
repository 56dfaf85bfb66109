// The root of the system's typed errors, and the stop for states that cannot arise.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velk {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stops the program with a message naming the impossible state.
[[noreturn]] void fatal(std::string_view message);

// What a caught error says: its what() text, or "unknown error" for anything that is no std::exception.
[[nodiscard]] std::string errorDescription(const std::exception_ptr& error);

}  // namespace velk
