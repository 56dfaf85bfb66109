// Unicode helpers over UTF-8 text: each unit (bytes, UTF-16 units, scalars, grapheme clusters) has its
// own functions, so callers never count in one unit and index in another.
//
// Ill-formed UTF-8 is read as U+FFFD for each maximal ill-formed subsequence, the same way everywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk::text {

// Scalars

// The Unicode scalars of the text.
[[nodiscard]] std::u32string scalars(std::string_view utf8);
// UTF-8 for the scalars; a surrogate or a value above U+10FFFF becomes U+FFFD.
[[nodiscard]] std::string utf8(std::u32string_view scalars);
// UTF-8 for one scalar (U+FFFD for a value that is not a scalar).
[[nodiscard]] std::string utf8(char32_t scalar);
// The number of Unicode scalars.
[[nodiscard]] std::size_t scalarCount(std::string_view utf8);
// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values above U+10FFFF).
[[nodiscard]] bool isValidUTF8(std::string_view bytes);
// The scalar of bytes that are exactly one well-formed UTF-8 scalar; none for anything else.
[[nodiscard]] std::optional<char32_t> onlyScalar(std::string_view bytes);

// Grapheme clusters (extended, as ICU's character break iterator finds them)

// The clusters in order; concatenated they give the text back.
[[nodiscard]] std::vector<std::string> graphemes(std::string_view utf8);
// The number of clusters: what a user counts as characters.
[[nodiscard]] std::size_t graphemeCount(std::string_view utf8);
// The text without its last n clusters (empty when it has n or fewer).
[[nodiscard]] std::string dropLastGraphemes(std::string_view utf8, std::size_t n);
// The last n clusters (the whole text when it has n or fewer).
[[nodiscard]] std::string lastGraphemes(std::string_view utf8, std::size_t n);
// The last cluster, or nullopt for an empty text.
[[nodiscard]] std::optional<std::string> lastGrapheme(std::string_view utf8);

// UTF-16

// The number of UTF-16 units the text takes (two for every scalar outside the BMP).
[[nodiscard]] std::size_t utf16Length(std::string_view utf8);
// The text in UTF-16.
[[nodiscard]] std::u16string utf16(std::string_view utf8);
// UTF-8 for UTF-16 units. A lone surrogate at either end (a pair cut by a range) is dropped; one in the
// middle becomes U+FFFD.
[[nodiscard]] std::string fromUTF16(std::u16string_view units);
// The UTF-16 offset of a byte offset: the units of the scalars wholly before it (clamped to the end).
[[nodiscard]] std::size_t utf16Offset(std::string_view utf8, std::size_t byteOffset);
// The byte offset of a UTF-16 offset; nullopt when it falls inside a surrogate pair or past the end.
[[nodiscard]] std::optional<std::size_t> byteOffset(std::string_view utf8, std::size_t utf16Offset);

// Case and normalisation (locale-independent)

[[nodiscard]] std::string lowercased(std::string_view utf8);
// The order of the two lowercased: negative, zero or positive, as std::string::compare gives it.
[[nodiscard]] int compareLowercased(std::string_view lhs, std::string_view rhs);
[[nodiscard]] std::string uppercased(std::string_view utf8);
// The first letter of each word in title case, the rest in lower case.
[[nodiscard]] std::string capitalized(std::string_view utf8);
// Normalisation form C.
[[nodiscard]] std::string nfc(std::string_view utf8);

// Properties of one scalar

// General category L (any letter).
[[nodiscard]] bool isLetter(char32_t scalar);
// General category N (any number: digits, letter numbers, fractions).
[[nodiscard]] bool isNumber(char32_t scalar);
// Horizontal space only: general category Zs and tab (no line breaks).
[[nodiscard]] bool isWhitespace(char32_t scalar);
// The White_Space property: spaces, tabs and line breaks (U+000A..U+000D, U+0085, U+2028, U+2029).
[[nodiscard]] bool isWhitespaceOrNewline(char32_t scalar);
// Empty, or white space and line breaks alone.
[[nodiscard]] bool isBlank(std::string_view utf8);
// General category P (any punctuation).
[[nodiscard]] bool isPunctuation(char32_t scalar);
// General category Nd.
[[nodiscard]] bool isDecimalDigit(char32_t scalar);
// The Uppercase property.
[[nodiscard]] bool isUppercase(char32_t scalar);
// The Lowercase property.
[[nodiscard]] bool isLowercase(char32_t scalar);
// The general category as ICU's UCharCategory value (U_OPEN_PUNCTUATION, …).
[[nodiscard]] std::int8_t generalCategory(char32_t scalar);

}  // namespace velk::text
