// One word of a definition: as written, and the bare word it can be looked up under.
#pragma once

#include <optional>
#include <string>

namespace velk {

struct DefinitionToken {
    std::string display;
    std::optional<std::string> lookupKey;

    bool operator==(const DefinitionToken&) const = default;
};

}  // namespace velk
