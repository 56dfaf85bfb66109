/*
 * Recognises a Shavian dot by comparing the bytes at the start of a word with the two entries of
 * markers. Splitting removes the dot and reapplying prepends it, so the two undo each other for a
 * marked word. The remaining tests build on the same prefixes and on the set of undotted names.
 */
#include "Core/Suggestions/ShavianMarkerStrategy.hpp"

#include "Wordmend/ShavianCharacters.hpp"

#include <algorithm>

namespace velk {

const std::array<std::string_view, 2> ShavianMarkerStrategy::markers = {ShavianCharacters::acrophonyMarker,
                                                                        ShavianCharacters::namerMarker};

// Built on the first call and shared afterwards. The entries carry no dot, so a word must be split
// before it is looked up here.
const std::set<std::string, std::less<>>& ShavianMarkerStrategy::undottedNames() {
    static const std::set<std::string, std::less<>> names = {
        // Monday to Sunday, Tuesday in both its spellings.
        "𐑥𐑳𐑯𐑛𐑱", "𐑑𐑿𐑟𐑛𐑱", "𐑑𐑵𐑟𐑛𐑱", "𐑢𐑧𐑯𐑟𐑛𐑱", "𐑔𐑻𐑟𐑛𐑱", "𐑓𐑮𐑲𐑛𐑱", "𐑕𐑨𐑑𐑼𐑛𐑱", "𐑕𐑳𐑯𐑛𐑱",
        // January to December.
        "𐑡𐑨𐑯𐑘𐑫𐑼𐑦", "𐑓𐑧𐑚𐑮𐑫𐑼𐑦", "𐑥𐑸𐑗", "𐑱𐑐𐑮𐑩𐑤", "𐑥𐑱", "𐑡𐑵𐑯", "𐑡𐑩𐑤𐑲", "𐑷𐑜𐑩𐑕𐑑", "𐑕𐑧𐑐𐑑𐑧𐑥𐑚𐑼", "𐑪𐑒𐑑𐑴𐑚𐑼", "𐑯𐑴𐑝𐑧𐑥𐑚𐑼", "𐑛𐑦𐑕𐑧𐑥𐑚𐑼"};
    return names;
}

LeadingMarkerStrategy::Split ShavianMarkerStrategy::split(std::string_view word) const {
    for (const std::string_view marker : markers) {
        if (word.starts_with(marker)) {
            // The marker's size is in bytes, as substr expects. A word that is only a marker gives
            // an empty bare part.
            return {std::string(marker), std::string(word.substr(marker.size()))};
        }
    }
    return {std::nullopt, std::string(word)};
}

std::string ShavianMarkerStrategy::reapply(std::string_view marker, std::string_view word) const {
    return std::string(marker) + std::string(word);
}

bool ShavianMarkerStrategy::synthesisWouldBeInvalid(std::string_view marker, std::string_view word) const {
    // Only a different marker counts, as it would leave two kinds of dot in front of one word.
    return std::any_of(markers.begin(), markers.end(),
                       [&](std::string_view other) { return other != marker && word.starts_with(other); });
}

bool ShavianMarkerStrategy::isAttested(std::string_view word, std::string_view carrying) const {
    return word.starts_with(carrying);
}

bool ShavianMarkerStrategy::declaresAcronym(std::string_view word) const {
    return word.starts_with(ShavianCharacters::acrophonyMarker);
}

bool ShavianMarkerStrategy::introducesUntypedMarker(std::string_view candidate, std::string_view typed) const {
    return std::any_of(markers.begin(), markers.end(), [&](std::string_view marker) {
        return candidate.starts_with(marker) && !typed.starts_with(marker);
    });
}

bool ShavianMarkerStrategy::mayAddMarker(std::string_view word) const {
    const Split parts = split(word);
    // A word without a dot has no marker and gives false, as does an acronym; only a namer-dotted
    // word outside the set passes.
    return parts.marker == ShavianCharacters::namerMarker && !undottedNames().contains(parts.bare);
}

}  // namespace velk
