#include "Wordmend/AutocompleteError.hpp"

#include <utility>

namespace velk {

AutocompleteError::AutocompleteError(Kind kind, std::string description, std::string name, std::string reason)
    : Error(description), kind_(kind), name_(std::move(name)), reason_(std::move(reason)) {}

AutocompleteError AutocompleteError::dictionaryNotFound(std::string name) {
    std::string description = "No dictionary resource " + name;
    return AutocompleteError(Kind::dictionaryNotFound, std::move(description), std::move(name), {});
}

AutocompleteError AutocompleteError::malformedTrie(std::string reason) {
    std::string description = reason;
    return AutocompleteError(Kind::malformedTrie, std::move(description), {}, std::move(reason));
}

}  // namespace velk
