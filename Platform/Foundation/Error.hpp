// The root of the system's typed errors, and the stop for states that cannot arise.
#pragma once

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

}  // namespace velk
