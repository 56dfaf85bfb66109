/*
 * Derives the key lookup tables from the four literal rows in rows(), so a key is changed there
 * and nowhere else. rowOfBase and shiftedOfBase walk the rows, baseOfShifted inverts
 * shiftedOfBase, and the two token sets collect the keys of these maps. Each table is a
 * function-local static: it is built on the first call, which C++ makes thread-safe, and later
 * calls return a reference to the same object.
 */
#include "Core/Definitions/USKeyToken.hpp"

#include <cstddef>
#include <string_view>

namespace velk {

namespace {

// Splits by byte, so the text must be ASCII; a multi-byte character would fall apart into broken
// one-byte tokens.
std::vector<std::string> tokens(std::string_view characters) {
    std::vector<std::string> out;
    for (const char c : characters) {
        out.emplace_back(1, c);
    }
    return out;
}

}  // namespace

const std::array<USKeyToken::Row, 4>& USKeyToken::rows() {
    // The two texts of a row must be equally long, as tokens pair up by index: in row 0, index 1
    // pairs "1" with "!".
    static const std::array<Row, 4> table{{
        {tokens("`1234567890-="), tokens("~!@#$%^&*()_+")},
        {tokens("qwertyuiop[]\\"), tokens("QWERTYUIOP{}|")},
        {tokens("asdfghjkl;'"), tokens("ASDFGHJKL:\"")},
        {tokens("zxcvbnm,./"), tokens("ZXCVBNM<>?")},
    }};
    return table;
}

const std::map<std::string, int, std::less<>>& USKeyToken::rowOfBase() {
    static const auto table = [] {
        std::map<std::string, int, std::less<>> built;
        for (std::size_t row = 0; row < rows().size(); ++row) {
            for (const std::string& token : rows()[row].base) {
                built.emplace(token, static_cast<int>(row));
            }
        }
        return built;
    }();
    return table;
}

const std::map<std::string, std::string, std::less<>>& USKeyToken::shiftedOfBase() {
    static const auto table = [] {
        std::map<std::string, std::string, std::less<>> built;
        for (const Row& row : rows()) {
            for (std::size_t index = 0; index < row.base.size(); ++index) {
                built.emplace(row.base[index], row.shifted[index]);
            }
        }
        return built;
    }();
    return table;
}

const std::map<std::string, std::string, std::less<>>& USKeyToken::baseOfShifted() {
    static const auto table = [] {
        std::map<std::string, std::string, std::less<>> built;
        for (const auto& [base, shifted] : shiftedOfBase()) {
            // No shifted token occurs twice in the rows, so the inversion drops no pair.
            built.emplace(shifted, base);
        }
        return built;
    }();
    return table;
}

const USKeyToken::Tokens& USKeyToken::base() {
    static const auto table = [] {
        Tokens built;
        for (const auto& entry : rowOfBase()) {
            built.insert(entry.first);
        }
        return built;
    }();
    return table;
}

const USKeyToken::Tokens& USKeyToken::all() {
    static const auto table = [] {
        Tokens built = base();
        for (const auto& entry : baseOfShifted()) {
            built.insert(entry.first);
        }
        return built;
    }();
    return table;
}

}  // namespace velk
