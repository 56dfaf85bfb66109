// One ligature in editable form: typing `second` after `first` forms `ligature`.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace velk {

struct CustomizableMapping;

struct LigatureRule {
    std::string first;
    std::string second;
    std::string ligature;
    bool operator==(const LigatureRule&) const = default;
};

// The mapping's ligatures as rules: ligatures in ascending order, each one's spellings in stored order.
[[nodiscard]] std::vector<LigatureRule> ligatureRules(const CustomizableMapping& mapping);

}  // namespace velk

template <>
struct std::hash<velk::LigatureRule> {
    std::size_t operator()(const velk::LigatureRule& rule) const noexcept {
        std::size_t seed = 0;
        for (const std::string* text : {&rule.first, &rule.second, &rule.ligature}) {
            seed ^= std::hash<std::string>{}(*text) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        }
        return seed;
    }
};
