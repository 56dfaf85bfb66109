// The 94 key tokens of a US keyboard, by row: each base (unshifted) token with its shifted partner.
// Keys are named by these one-character texts in mappings and geometries.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace velk {

class USKeyToken {
public:
    USKeyToken() = delete;

    // One keyboard row: its base tokens and, in the same order, their shifted partners.
    struct Row {
        std::vector<std::string> base;
        std::vector<std::string> shifted;
        bool operator==(const Row&) const = default;
    };
    using Tokens = std::set<std::string, std::less<>>;

    // Rows 0 to 3, from the number row down.
    [[nodiscard]] static const std::array<Row, 4>& rows();
    [[nodiscard]] static const std::map<std::string, int, std::less<>>& rowOfBase();
    [[nodiscard]] static const std::map<std::string, std::string, std::less<>>& shiftedOfBase();
    [[nodiscard]] static const std::map<std::string, std::string, std::less<>>& baseOfShifted();
    // The 47 base tokens.
    [[nodiscard]] static const Tokens& base();
    // All 94 tokens.
    [[nodiscard]] static const Tokens& all();
};

}  // namespace velk
