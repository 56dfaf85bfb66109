/*
 * Builds the error together with its message text.
 */
#include "Core/Services/DictionaryError.hpp"

#include <utility>

namespace velk {

// The base is initialised first, so the message reads name before name_ takes it.
DictionaryError::DictionaryError(Kind kind, std::string name)
    : Error("resourceNotFound(name: " + name + ")"), kind_(kind), name_(std::move(name)) {}

DictionaryError DictionaryError::resourceNotFound(std::string name) {
    return DictionaryError(Kind::resourceNotFound, std::move(name));
}

}  // namespace velk
