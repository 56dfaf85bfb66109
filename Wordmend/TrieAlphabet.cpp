/*
 * Maps single Unicode characters to one-byte codes and back, so that a trie node can hold its
 * character as a small number. ASCII keeps its own values from 1 to 127, and the Shavian block,
 * four markers and the Latin-1 letters follow in consecutive ranges. Code to character reads a
 * table built once; character to code is computed from the same range constants, so the two
 * directions must change together.
 */
#include "Wordmend/TrieAlphabet.hpp"

#include "Platform/Foundation/Text.hpp"

#include <array>
#include <cstdio>

namespace velk {
namespace {

constexpr char32_t shavianFirst = 0x10450;
constexpr char32_t shavianLast = 0x1047F;
constexpr std::uint8_t shavianFirstCode = 128;
constexpr char32_t latin1First = 0xC0;
constexpr char32_t latin1Last = 0xFF;
constexpr std::uint8_t latin1FirstCode = 180;
// The codes 176 to 179, in code order.
constexpr std::array<char32_t, 4> markers = {U'\uFE00', U'\u00B7', U'\u2E30', U'\u2060'};
constexpr std::uint8_t firstMarkerCode = 176;

struct Table {
    std::array<char32_t, 256> characters{};  // 0: none
    // Owned here for the life of the program, so the views characterUTF8 hands out stay valid;
    // empty where a code has no character.
    std::array<std::string, 256> utf8;
};

const Table& table() {
    static const Table built = [] {
        Table result;
        for (unsigned code = 0; code < TrieAlphabet::count; ++code) {
            char32_t scalar = 0;
            if (code >= 1 && code < shavianFirstCode) {
                scalar = code;
            } else if (code >= shavianFirstCode && code < firstMarkerCode) {
                scalar = shavianFirst + (code - shavianFirstCode);
            } else if (code >= firstMarkerCode && code < latin1FirstCode) {
                scalar = markers[code - firstMarkerCode];
            } else if (code >= latin1FirstCode) {
                // The table leaves out the multiplication and division signs.
                scalar = latin1First + (code - latin1FirstCode);
                if (scalar >= 0xD7) {
                    ++scalar;
                }
                // Tests the scalar already moved by the step above, so the order matters: code 234
                // starts as 0xF6, becomes 0xF7, then 0xF8.
                if (scalar >= 0xF7) {
                    ++scalar;
                }
            }
            result.characters[code] = scalar;
            if (scalar != 0) {
                result.utf8[code] = text::utf8(scalar);
            }
        }
        return result;
    }();
    return built;
}

}  // namespace

// Any byte is a valid index, as the table has 256 entries; code 0 gives none.
std::optional<char32_t> TrieAlphabet::character(std::uint8_t code) {
    const char32_t scalar = table().characters[code];
    if (scalar == 0) {
        return std::nullopt;
    }
    return scalar;
}

std::string_view TrieAlphabet::characterUTF8(std::uint8_t code) { return table().utf8[code]; }

std::optional<std::uint8_t> TrieAlphabet::code(char32_t scalar) {
    if (scalar >= 1 && scalar < 0x80) {
        return static_cast<std::uint8_t>(scalar);
    }
    if (scalar >= shavianFirst && scalar <= shavianLast) {
        return static_cast<std::uint8_t>(shavianFirstCode + (scalar - shavianFirst));
    }
    for (std::size_t index = 0; index < markers.size(); ++index) {
        if (markers[index] == scalar) {
            return static_cast<std::uint8_t>(firstMarkerCode + index);
        }
    }
    if (scalar >= latin1First && scalar <= latin1Last && scalar != 0xD7 && scalar != 0xF7) {
        // Undoes the table's shifts: 0xD8 gives 180 + 24 - 1 = 203. Without the exclusion above,
        // 0xD7 would also give 203.
        const unsigned skipped = (scalar > 0xD7 ? 1U : 0U) + (scalar > 0xF7 ? 1U : 0U);
        return static_cast<std::uint8_t>(latin1FirstCode + (scalar - latin1First) - skipped);
    }
    return std::nullopt;
}

std::optional<std::uint8_t> TrieAlphabet::code(std::string_view character) {
    // Most characters typed into a trie walk are ASCII.
    if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80) {
        // The cast picks the scalar overload; a NUL character matches no range there and gives
        // none.
        return code(static_cast<char32_t>(character[0]));
    }
    if (character.empty() || character.size() > 4 || !text::isValidUTF8(character)) {
        return std::nullopt;
    }
    const std::u32string scalars = text::scalars(character);
    // A letter followed by a combining mark can pass the size check, but is two scalars and has no
    // code.
    if (scalars.size() != 1) {
        return std::nullopt;
    }
    return code(scalars.front());
}

std::string TrieAlphabet::scalarNames(std::string_view text) {
    std::string names;
    for (const char32_t scalar : text::scalars(text)) {
        // Room enough for "U+", eight hex digits and the terminator.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "U+%X", static_cast<unsigned>(scalar));
        if (!names.empty()) {
            names += ' ';
        }
        names += buffer;
    }
    return names;
}

}  // namespace velk
