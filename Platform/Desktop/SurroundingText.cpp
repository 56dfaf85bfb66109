/*
 * Converts the client's text to UTF-16 once and keeps the caret and anchor as unit offsets into
 * it, so ranges are measured and cut in units alone. The client's count matters at the edges:
 * positions coming in pass through unitOffset, and the ends of a deletion going out pass through
 * positionAt.
 */
#include "Platform/Desktop/SurroundingText.hpp"

#include "Platform/Foundation/Text.hpp"

#include <algorithm>

namespace velk {
namespace {

bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The unit offset of a position, a position past the end read as the end and one inside a pair as the
// pair's start.
std::size_t clampedUnitOffset(std::u16string_view units, std::size_t position, TextCount count) {
    if (const std::optional<std::size_t> unit = SurroundingText::unitOffset(units, position, count)) {
        return *unit;
    }
    // In code points unitOffset fails only past the end; in units it also fails between the halves
    // of a pair, where position 1 of a leading pair becomes 0.
    if (count == TextCount::codePoints || position >= units.size()) {
        return units.size();
    }
    return position - 1;
}

}  // namespace

SurroundingText::SurroundingText(std::string_view utf8, unsigned cursor, unsigned anchor, TextCount count)
    : units_(text::utf16(utf8)),
      count_(count),
      cursor_(clampedUnitOffset(units_, cursor, count)),
      anchor_(clampedUnitOffset(units_, anchor, count)) {}

std::optional<std::size_t> SurroundingText::unitOffset(std::u16string_view units, std::size_t position,
                                                       TextCount count) {
    if (count == TextCount::utf16Units) {
        if (position > units.size() || (position < units.size() && isLowSurrogate(units[position]))) {
            return std::nullopt;
        }
        return position;
    }
    std::size_t unit = 0;
    for (std::size_t seen = 0; seen < position; ++seen) {
        if (unit >= units.size()) {
            return std::nullopt;
        }
        // A pair advances two units for one position: when the text begins with a pair, position 1
        // is unit 2.
        unit += (unit + 1 < units.size() && isLowSurrogate(units[unit + 1])) ? 2 : 1;
    }
    return unit;
}

SurroundingText::Range SurroundingText::selectedRange() const {
    const std::size_t start = std::min(cursor_, anchor_);
    return {start, std::max(cursor_, anchor_) - start};
}

std::optional<std::u16string> SurroundingText::text(Range range) const {
    // Subtracting from the size, rather than adding location and length, keeps a huge length from
    // wrapping round.
    if (range.location > units_.size() || range.length > units_.size() - range.location) {
        return std::nullopt;
    }
    return units_.substr(range.location, range.length);
}

std::optional<std::size_t> SurroundingText::positionAt(std::size_t unit) const {
    if (unit > units_.size() || (unit < units_.size() && isLowSurrogate(units_[unit]))) {
        return std::nullopt;
    }
    if (count_ == TextCount::utf16Units) {
        return unit;
    }
    // A pair counts once, by its first half.
    return static_cast<std::size_t>(std::count_if(units_.begin(), units_.begin() + static_cast<std::ptrdiff_t>(unit),
                                                  [](char16_t u) { return !isLowSurrogate(u); }));
}

std::optional<SurroundingText::Deletion> SurroundingText::deletion(Range range) const {
    // Also bounds the sum of location and length used below.
    if (!text(range)) {
        return std::nullopt;
    }
    const std::optional<std::size_t> start = positionAt(range.location);
    const std::optional<std::size_t> end = positionAt(range.location + range.length);
    const std::optional<std::size_t> cursor = positionAt(cursor_);
    if (!start || !end || !cursor) {
        return std::nullopt;
    }
    // For "a", a pair and "b" with the caret at the end, range {1, 2} gives offset -2 and count 1
    // in code points, -3 and 2 in units.
    return Deletion{static_cast<int>(*start) - static_cast<int>(*cursor), static_cast<unsigned>(*end - *start)};
}

}  // namespace velk
