#include "Core/Swipe/SwipeKeyMap.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "Platform/Foundation/Text.hpp"

#include <limits>
#include <string_view>
#include <utility>

namespace velk {

namespace {

[[nodiscard]] bool isOneCharacter(std::string_view text) { return text::graphemeCount(text) == 1; }

// Chained ligatures multiply; a count this large is refused anyway, so saturating loses nothing.
[[nodiscard]] std::size_t saturatingAdd(std::size_t a, std::size_t b) {
    return a > std::numeric_limits<std::size_t>::max() - b ? std::numeric_limits<std::size_t>::max() : a + b;
}

[[nodiscard]] std::size_t saturatingMultiply(std::size_t a, std::size_t b) {
    if (a != 0 && b > std::numeric_limits<std::size_t>::max() / a) {
        return std::numeric_limits<std::size_t>::max();
    }
    return a * b;
}

class RouteWalk {
public:
    RouteWalk(const std::map<std::string, std::size_t>& keyCounts, const SwipeKeyMap::Ligatures& ligatures)
        : keyCounts_(keyCounts), ligatures_(ligatures) {}

    // A letter being counted is not memoised until it is done, so a ligature spelled through itself
    // walks until the step limit stops it.
    [[nodiscard]] std::size_t count(const std::string& letter) {
        if (++steps_ > SwipeKeyMap::maximumRouteWalkSteps) {
            throw SwipeKeyMap::LayoutError::routeWalkTooLong();
        }
        if (const auto done = counted_.find(letter); done != counted_.end()) {
            return done->second;
        }
        std::size_t total = 0;
        if (const auto own = keyCounts_.find(letter); own != keyCounts_.end()) {
            total = own->second;
        }
        if (const auto spellings = ligatures_.find(letter); spellings != ligatures_.end()) {
            for (const auto& spelling : spellings->second) {
                total = saturatingAdd(total, saturatingMultiply(count(spelling[0]), count(spelling[1])));
            }
        }
        counted_.emplace(letter, total);
        return total;
    }

private:
    const std::map<std::string, std::size_t>& keyCounts_;
    const SwipeKeyMap::Ligatures& ligatures_;
    std::map<std::string, std::size_t> counted_;
    std::size_t steps_ = 0;
};

}  // namespace

SwipeKeyMap::LayoutError::LayoutError(Kind kind, std::string text)
    : Error(text.empty() ? "swipe key map error" : "swipe key map error: " + text),
      kind_(kind),
      text_(std::move(text)) {}

SwipeKeyMap::LayoutError SwipeKeyMap::LayoutError::malformedLigature(std::string text) {
    return {Kind::malformedLigature, std::move(text)};
}
SwipeKeyMap::LayoutError SwipeKeyMap::LayoutError::keyLaidOutTwice(std::string text) {
    return {Kind::keyLaidOutTwice, std::move(text)};
}
SwipeKeyMap::LayoutError SwipeKeyMap::LayoutError::letterKeyNotInMap(std::string text) {
    return {Kind::letterKeyNotInMap, std::move(text)};
}
SwipeKeyMap::LayoutError SwipeKeyMap::LayoutError::noLetterKeys() { return {Kind::noLetterKeys, {}}; }
SwipeKeyMap::LayoutError SwipeKeyMap::LayoutError::noMapKeyLaidOut() { return {Kind::noMapKeyLaidOut, {}}; }
SwipeKeyMap::LayoutError SwipeKeyMap::LayoutError::routeWalkTooLong() { return {Kind::routeWalkTooLong, {}}; }

std::set<std::string> SwipeKeyMap::letters(const std::vector<std::string>& onFaces) {
    std::set<std::string> found;
    for (const auto& face : onFaces) {
        auto glyph = KeyBinding(face).glyph;
        if (isOneCharacter(glyph) && text::isLetter(text::scalars(glyph).front())) {
            found.insert(std::move(glyph));
        }
    }
    return found;
}

std::map<std::string, std::size_t> SwipeKeyMap::routeCounts(const std::map<std::string, std::size_t>& keyCountsByLetter,
                                                            const std::optional<Ligatures>& ligatures) {
    const Ligatures none;
    const Ligatures& rules = ligatures ? *ligatures : none;
    for (const auto& [ligature, spellings] : rules) {
        if (!isOneCharacter(ligature)) {
            throw LayoutError::malformedLigature(ligature);
        }
        for (const auto& spelling : spellings) {
            if (spelling.size() != 2 || !isOneCharacter(spelling[0]) || !isOneCharacter(spelling[1])) {
                throw LayoutError::malformedLigature(ligature);
            }
        }
    }

    RouteWalk walk(keyCountsByLetter, rules);
    std::map<std::string, std::size_t> counts;
    const auto add = [&](const std::string& letter) {
        if (!counts.contains(letter)) {
            counts.emplace(letter, walk.count(letter));
        }
    };
    for (const auto& [letter, keys] : keyCountsByLetter) {
        add(letter);
    }
    for (const auto& [ligature, spellings] : rules) {
        add(ligature);
        for (const auto& spelling : spellings) {
            add(spelling[0]);
            add(spelling[1]);
        }
    }
    return counts;
}

}  // namespace velk
