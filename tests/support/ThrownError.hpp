// The typed error a step throws, or one kept in an exception pointer, for tests that compare errors as values.
#pragma once

#include <exception>
#include <functional>
#include <optional>

namespace velk::testing {

// The error of the given type that the step throws, if it throws one; any other exception passes through.
template <class ErrorType>
std::optional<ErrorType> thrown(const std::function<void()>& step) {
    try {
        step();
    } catch (const ErrorType& error) {
        return error;
    }
    return std::nullopt;
}

// The kept error, if there is one and it is of the given type.
template <class ErrorType>
std::optional<ErrorType> errorAs(const std::exception_ptr& error) {
    if (!error) return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const ErrorType& typed) {
        return typed;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace velk::testing
