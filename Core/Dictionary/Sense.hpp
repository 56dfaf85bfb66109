// One sense of a dictionary entry: a part-of-speech label and its definitions.
#pragma once

#include "Platform/Foundation/Json.hpp"

#include <string>
#include <vector>

namespace velk {

struct Sense {
    std::string pos;
    std::vector<std::string> definitions;

    [[nodiscard]] static Sense decode(const json::Decoder& decoder);
    [[nodiscard]] json::Value encode() const;
};

}  // namespace velk
