/*
 * Writes an identifier as a direction tag, a colon and a decimal position, and parses such a text
 * strictly, giving none for anything else. Both ways take the tags from one function, so they
 * cannot drift apart.
 */
#include "Core/Dictionary/SpotlightItemIdentifier.hpp"

#include <charconv>
#include <system_error>

namespace velk {

namespace {

[[nodiscard]] std::string_view tag(DictionaryDirection direction) {
    return direction == DictionaryDirection::englishToShavian ? "e" : "s";
}

// A decimal integer with an optional sign, the whole text; none when it does not fit.
[[nodiscard]] std::optional<std::int64_t> decimal(std::string_view text) {
    // std::from_chars takes a minus but no plus, so the plus is dropped here. Without the second
    // test "+-5" would read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached, so "42x" is refused, and so is a number beyond 64 bits.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<SpotlightItemIdentifier> SpotlightItemIdentifier::decoded(std::string_view encoded) {
    const std::size_t colon = encoded.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view direction = encoded.substr(0, colon);
    // Everything after the first colon has to be the number, so "e:4:2" gives none. "e:+42" is
    // accepted and encodes again as "e:42".
    const std::optional<std::int64_t> position = decimal(encoded.substr(colon + 1));
    if (!position || *position < 0) {
        return std::nullopt;
    }
    if (direction == tag(DictionaryDirection::englishToShavian)) {
        return SpotlightItemIdentifier{DictionaryDirection::englishToShavian, *position};
    }
    if (direction == tag(DictionaryDirection::shavianToEnglish)) {
        return SpotlightItemIdentifier{DictionaryDirection::shavianToEnglish, *position};
    }
    return std::nullopt;
}

std::string SpotlightItemIdentifier::encoded() const {
    return std::string(tag(direction)) + ":" + std::to_string(position);
}

}  // namespace velk
