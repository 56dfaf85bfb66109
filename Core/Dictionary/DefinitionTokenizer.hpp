// Splits a definition text into its words, each with the bare word it can itself be looked up under.
#pragma once

#include "Core/Dictionary/DefinitionToken.hpp"

#include <string_view>
#include <vector>

namespace velk {

class DefinitionTokenizer {
public:
    DefinitionTokenizer() = delete;

    // The white-space separated pieces in order; no piece is empty.
    [[nodiscard]] static std::vector<DefinitionToken> tokenize(std::string_view text);
};

}  // namespace velk
