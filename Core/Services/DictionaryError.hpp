// The error of a dictionary resource (index, model, offsets, digests, next-word table) that no bundle holds.
#pragma once

#include "Platform/Foundation/Error.hpp"

#include <string>

namespace velk {

class DictionaryError : public Error {
public:
    enum class Kind { resourceNotFound };

    // `name` is the file name with its extension, such as "dictionary-en-velk-gb-index.bin".
    [[nodiscard]] static DictionaryError resourceNotFound(std::string name);

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] const std::string& name() const { return name_; }

    bool operator==(const DictionaryError& other) const { return kind_ == other.kind_ && name_ == other.name_; }

private:
    DictionaryError(Kind kind, std::string name);

    Kind kind_;
    std::string name_;
};

}  // namespace velk
