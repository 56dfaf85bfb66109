// The sentence that explains what ligatures are, illustrated with one of the layout's own rules: one of the
// clearest pairs where the layout has it, else its first rule of two letters.
#pragma once

#include "Core/Definitions/LigatureRule.hpp"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk {

class LigatureExample {
public:
    LigatureExample() = delete;

    // In order of preference.
    static const std::array<std::pair<std::string, std::string>, 2> clearestPairs;

    [[nodiscard]] static std::optional<LigatureRule> of(const std::vector<LigatureRule>& rules);
    [[nodiscard]] static std::string explanation(const std::vector<LigatureRule>& rules);
};

}  // namespace velk
