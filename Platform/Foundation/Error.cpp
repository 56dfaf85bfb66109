/*
 * Ends the process on impossible states and turns caught exceptions into text.
 */
#include "Platform/Foundation/Error.hpp"

#include <cstdio>
#include <cstdlib>

namespace velk {

void fatal(std::string_view message) {
    // The view need not end in a null character, so its length bounds the print.
    std::fprintf(stderr, "Fatal error: %.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

std::string errorDescription(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        return thrown.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace velk
