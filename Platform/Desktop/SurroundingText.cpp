#include "Platform/Desktop/SurroundingText.hpp"

#include "Platform/Foundation/Text.hpp"

#include <algorithm>

namespace velk {
namespace {

bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The unit offset of a code point offset, clamped to the end.
std::size_t unitOfCodePoint(const std::u16string& units, std::size_t codePoint) {
    std::size_t unit = 0;
    for (std::size_t seen = 0; seen < codePoint && unit < units.size(); ++seen) {
        unit += (unit + 1 < units.size() && isLowSurrogate(units[unit + 1])) ? 2 : 1;
    }
    return unit;
}

}  // namespace

SurroundingText::SurroundingText(std::string_view utf8, unsigned cursor, unsigned anchor)
    : units_(text::utf16(utf8)), cursor_(unitOfCodePoint(units_, cursor)), anchor_(unitOfCodePoint(units_, anchor)) {
    cursorCodePoint_ = *codePointAt(cursor_);
}

SurroundingText::Range SurroundingText::selectedRange() const {
    const std::size_t start = std::min(cursor_, anchor_);
    return {start, std::max(cursor_, anchor_) - start};
}

std::optional<std::u16string> SurroundingText::text(Range range) const {
    if (range.location > units_.size() || range.length > units_.size() - range.location) {
        return std::nullopt;
    }
    return units_.substr(range.location, range.length);
}

std::optional<std::size_t> SurroundingText::codePointAt(std::size_t unit) const {
    if (unit > units_.size() || (unit < units_.size() && isLowSurrogate(units_[unit]))) {
        return std::nullopt;
    }
    std::size_t codePoint = 0;
    for (std::size_t i = 0; i < unit; ++i) {
        if (!isLowSurrogate(units_[i])) ++codePoint;
    }
    return codePoint;
}

std::optional<SurroundingText::Deletion> SurroundingText::deletion(Range range) const {
    if (!text(range)) {
        return std::nullopt;
    }
    const std::optional<std::size_t> start = codePointAt(range.location);
    const std::optional<std::size_t> end = codePointAt(range.location + range.length);
    if (!start || !end) {
        return std::nullopt;
    }
    return Deletion{static_cast<int>(*start) - static_cast<int>(cursorCodePoint_),
                    static_cast<unsigned>(*end - *start)};
}

}  // namespace velk
