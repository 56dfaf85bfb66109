/*
 * Treats a leading capital as a word's marker, using Unicode case properties rather than ASCII
 * ranges. The split, the acronym test and the untyped-marker test read only the word given, so
 * they need no set-up or order of calls.
 */
#include "Core/Suggestions/LatinCapitalMarkerStrategy.hpp"

#include "Core/Suggestions/CapitalizingLeadingLetter.hpp"
#include "Platform/Foundation/Text.hpp"

#include <unicode/uchar.h>

#include <algorithm>
#include <optional>

namespace velk {

namespace {

// Whether the first character (cluster) is an upper-case one, judged by its first scalar.
bool beginsUppercase(std::string_view word) {
    const std::u32string scalars = text::scalars(word);
    return !scalars.empty() && text::isUppercase(scalars.front());
}

}  // namespace

LeadingMarkerStrategy::Split LatinCapitalMarkerStrategy::split(std::string_view word) const {
    // An empty word also leaves here, which keeps front() below from reading an empty list.
    // "Paris" gives marker "P" and bare "Paris"; "paris" gives no marker.
    if (!beginsUppercase(word)) {
        return {std::nullopt, std::string(word)};
    }
    return {text::graphemes(word).front(), std::string(word)};
}

std::string LatinCapitalMarkerStrategy::reapply(std::string_view, std::string_view word) const {
    return capitalizingLeadingLetter(word);
}

bool LatinCapitalMarkerStrategy::declaresAcronym(std::string_view word) const {
    const std::u32string scalars = text::scalars(word);
    // A cased character is required because digits have no lower case either: "42" is no acronym,
    // while "A1" is.
    const bool cased = std::any_of(scalars.begin(), scalars.end(), [](char32_t s) {
        return u_hasBinaryProperty(static_cast<UChar32>(s), UCHAR_CASED);
    });
    const bool lowercase = std::any_of(scalars.begin(), scalars.end(), text::isLowercase);
    return text::graphemeCount(word) >= 2 && cased && !lowercase;
}

bool LatinCapitalMarkerStrategy::introducesUntypedMarker(std::string_view candidate, std::string_view typed) const {
    return !candidate.empty() && !typed.empty() && beginsUppercase(candidate) && !beginsUppercase(typed);
}

}  // namespace velk
