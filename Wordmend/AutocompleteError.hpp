// The one error the spelling package throws: a dictionary resource that is missing or a trie file that
// cannot be read.
#pragma once

#include "Platform/Foundation/Error.hpp"

#include <string>

namespace velk {

class AutocompleteError : public Error {
public:
    enum class Kind { dictionaryNotFound, malformedTrie };

    [[nodiscard]] static AutocompleteError dictionaryNotFound(std::string name);
    [[nodiscard]] static AutocompleteError malformedTrie(std::string reason);

    [[nodiscard]] Kind kind() const { return kind_; }
    // The resource name of dictionaryNotFound; empty for malformedTrie.
    [[nodiscard]] const std::string& name() const { return name_; }
    // The reason of malformedTrie; empty for dictionaryNotFound.
    [[nodiscard]] const std::string& reason() const { return reason_; }
    // The localised description, also what what() gives.
    [[nodiscard]] std::string errorDescription() const { return what(); }

private:
    AutocompleteError(Kind kind, std::string description, std::string name, std::string reason);

    Kind kind_;
    std::string name_;
    std::string reason_;
};

}  // namespace velk
