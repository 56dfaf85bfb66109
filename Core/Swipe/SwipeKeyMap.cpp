/*
 * Turns the letter keys of a layout and its ligature table into swipe routes, each a list of key
 * indices. The constructor numbers the letter keys by identifier, gathers which indices type each
 * letter, checks the ligature table and then walks it for the routes. That walk is a template run
 * with one of two algebras: lists of routes for the map itself, or bare numbers for routeCounts,
 * so both expand ligatures alike. geometry later files key centres under the same indices, so a
 * route can be looked up in its result directly. Failures leave as LayoutError.
 */
#include "Core/Swipe/SwipeKeyMap.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

namespace velk {

namespace {

using Components = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

// Counts graphemes rather than bytes or code points, so a letter with a combining mark is still
// one character.
[[nodiscard]] bool isOneCharacter(std::string_view text) { return text::graphemeCount(text) == 1; }

// Each ligature with its two-letter spellings; no table is the empty table.
[[nodiscard]] Components components(const std::optional<SwipeKeyMap::Ligatures>& ligatures) {
    Components found;
    if (!ligatures) {
        return found;
    }
    for (const auto& [ligature, spellings] : *ligatures) {
        if (!isOneCharacter(ligature)) {
            throw SwipeKeyMap::LayoutError::malformedLigature(ligature);
        }
        // The entry is made before any spelling is read, so a ligature with an empty list still
        // counts as a letter to be routed, with only its own keys.
        auto& pairs = found[ligature];
        for (const auto& spelling : spellings) {
            // The size is tested first because the two index accesses rely on it.
            if (spelling.size() != 2 || !isOneCharacter(spelling[0]) || !isOneCharacter(spelling[1])) {
                throw SwipeKeyMap::LayoutError::malformedLigature(ligature);
            }
            pairs.emplace_back(spelling[0], spelling[1]);
        }
    }
    return found;
}

// The route walk over lists of routes.
struct RouteLists {
    using Value = std::vector<SwipeKeyMap::Route>;

    const std::map<std::string, std::vector<std::size_t>>& ownKeys;

    // A letter without a key gives an empty list. Joined with anything that stays empty, so a
    // spelling with an untypable part adds no route.
    [[nodiscard]] Value own(const std::string& letter) const {
        Value routes;
        if (const auto keys = ownKeys.find(letter); keys != ownKeys.end()) {
            for (const std::size_t key : keys->second) {
                routes.push_back({key});
            }
        }
        return routes;
    }
    // Pairs every first route with every second one, the first varying slowest: {[0], [3]} joined
    // with {[5], [6]} gives [0,5], [0,6], [3,5], [3,6].
    [[nodiscard]] static Value join(const Value& first, const Value& second) {
        Value joined;
        joined.reserve(first.size() * second.size());
        for (const auto& a : first) {
            for (const auto& b : second) {
                auto& route = joined.emplace_back(a);
                route.insert(route.end(), b.begin(), b.end());
            }
        }
        return joined;
    }
    static void add(Value& to, Value more) {
        to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
};

// The same walk over counts of routes. A count this large is refused anyway, so saturating loses nothing.
struct RouteCounts {
    using Value = std::size_t;
    static constexpr Value most = std::numeric_limits<Value>::max();

    const std::map<std::string, std::size_t>& keyCounts;

    [[nodiscard]] Value own(const std::string& letter) const {
        const auto count = keyCounts.find(letter);
        return count == keyCounts.end() ? 0 : count->second;
    }
    // Mirrors the size of the list join: 2 routes and 3 routes make 6. The test for zero guards
    // the division and keeps 0 times a saturated count at 0.
    [[nodiscard]] static Value join(Value a, Value b) { return a != 0 && b > most / a ? most : a * b; }
    // Compares against the room left, since the sum itself could already have wrapped round.
    static void add(Value& to, Value more) { to = to > most - more ? most : to + more; }
};

// Expands a letter into its own keys and, recursively, its ligature spellings, each letter once. One step
// counter serves every letter, so an explosive table stops after maximumRouteWalkSteps steps. A letter is
// kept only once it is done, so a ligature spelled through itself walks on until the step limit refuses it,
// as the layout validation refuses such a table.
template <class Algebra>
class RouteWalk {
public:
    using Value = typename Algebra::Value;

    RouteWalk(const Algebra& algebra, const Components& components) : algebra_(algebra), components_(components) {}

    [[nodiscard]] const Value& trace(const std::string& letter) {
        // Counted before the lookup, so letters already done cost a step too. The limit also
        // bounds how deep the recursion can go.
        if (++steps_ > SwipeKeyMap::maximumRouteWalkSteps) {
            throw SwipeKeyMap::LayoutError::routeWalkTooLong();
        }
        if (const auto done = walked_.find(letter); done != walked_.end()) {
            return done->second;
        }
        Value result = algebra_.own(letter);
        if (const auto spellings = components_.find(letter); spellings != components_.end()) {
            for (const auto& [first, second] : spellings->second) {
                const Value& firstRoutes = trace(first);  // the map's values stay where they are
                Algebra::add(result, Algebra::join(firstRoutes, trace(second)));
            }
        }
        // Stored only after its parts, which are in the map by now. The returned reference points
        // into walked_ and lives as long as the walk does.
        return walked_.emplace(letter, std::move(result)).first->second;
    }

private:
    const Algebra& algebra_;
    const Components& components_;
    std::map<std::string, Value> walked_;
    std::size_t steps_ = 0;
};

// The letters walked in turn, each once.
template <class Algebra>
[[nodiscard]] std::map<std::string, typename Algebra::Value> walkAll(const Algebra& algebra,
                                                                     const std::vector<std::string>& letters,
                                                                     const Components& components) {
    // One walk serves the whole list, so finished letters are reused between entries and the step
    // count runs on across them.
    RouteWalk<Algebra> walk(algebra, components);
    std::map<std::string, typename Algebra::Value> walked;
    for (const std::string& letter : letters) {
        // A letter can be listed more than once, for instance as a key's letter and as a ligature.
        // Repeats are skipped here and cost no step.
        if (!walked.contains(letter)) {
            walked.emplace(letter, walk.trace(letter));
        }
    }
    return walked;
}

[[nodiscard]] std::set<std::string> lettersOn(const KeyModel& key) {
    std::vector<std::string> faces{key.output()};
    for (const auto* face : {&key.shiftedOutput(), &key.capital()}) {
        if (*face) {
            faces.push_back(**face);
        }
    }
    return SwipeKeyMap::letters(faces);
}

}  // namespace

// The base class is initialised first, so it reads text before text_ takes it over by move.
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

SwipeKeyMap::SwipeKeyMap(const std::vector<KeyModel>& keys, const std::optional<Ligatures>& ligatures) {
    std::map<std::string, std::vector<std::size_t>> ownKeys;
    for (const KeyModel& key : keys) {
        if (key.keyType() != KeyType::character) {
            continue;
        }
        const std::set<std::string> letters = lettersOn(key);
        // Keys that type no letter get no index, so later indices count letter keys only.
        if (letters.empty()) {
            continue;
        }
        auto found = std::ranges::find(keyIdentifiers_, key.identifier());
        // Taken before the push_back, which may invalidate the iterator. For a new identifier it
        // equals the current size, which is the place the push_back then fills: with three known,
        // the fourth gets 3.
        const auto index = static_cast<std::size_t>(found - keyIdentifiers_.begin());
        if (found == keyIdentifiers_.end()) {
            keyIdentifiers_.push_back(key.identifier());
        }
        for (const std::string& letter : letters) {
            auto& indices = ownKeys[letter];
            // Keys sharing an identifier share an index and may type the same letter again.
            // Listing the index twice would double that letter's routes.
            if (std::ranges::find(indices, index) == indices.end()) {
                indices.push_back(index);
            }
        }
    }
    if (keyIdentifiers_.empty()) {
        throw LayoutError::noLetterKeys();
    }
    const Components spellings = components(ligatures);
    std::vector<std::string> routed;
    for (const auto& [letter, indices] : ownKeys) {
        routed.push_back(letter);
    }
    // Parts of ligatures are not added on their own account, so a part without a key is walked but
    // gets no entry in the map, unlike in routeCounts.
    for (const auto& [ligature, pairs] : spellings) {
        routed.push_back(ligature);
    }
    routesByLetter_ = walkAll(RouteLists{ownKeys}, routed, spellings);
}

SwipeKeyGeometry SwipeKeyMap::geometry(std::span<const LaidOutKey> laidOutAs) const {
    std::vector<std::optional<Rect>> frames(keyIdentifiers_.size());
    for (const LaidOutKey& laidOut : laidOutAs) {
        const auto found = std::ranges::find(keyIdentifiers_, laidOut.key.identifier());
        // An unknown key is harmless only if it types no letter. A letter key missing here means
        // the map was built from other keys than the ones laid out.
        if (found == keyIdentifiers_.end()) {
            if (isLetterKey(laidOut.key)) {
                throw LayoutError::letterKeyNotInMap(laidOut.key.identifier());
            }
            continue;
        }
        auto& frame = frames[static_cast<std::size_t>(found - keyIdentifiers_.begin())];
        if (frame) {
            throw LayoutError::keyLaidOutTwice(laidOut.key.identifier());
        }
        frame = laidOut.frame;
    }

    SwipeKeyGeometry geometry;
    std::vector<double> widths;
    for (const auto& frame : frames) {
        if (frame) {
            geometry.keyCentres.push_back(Point{frame->midX(), frame->y + frame->height / 2});
            widths.push_back(frame->width);
        } else {
            // The empty entry holds the place of a key that is not laid out, so the positions
            // after it still match the key indices.
            geometry.keyCentres.emplace_back();
        }
    }
    if (widths.empty()) {
        throw LayoutError::noMapKeyLaidOut();
    }
    std::ranges::sort(widths);
    // With an even number of keys this takes the upper of the two middle widths: 30, 32, 34, 60
    // gives 34, so one wide key hardly shifts the unit.
    geometry.keyWidth = widths[widths.size() / 2];
    // The trace measures paths in key widths: keys mostly without width cannot be swiped over at all.
    if (!(geometry.keyWidth > 0)) {
        throw LayoutError::noMapKeyLaidOut();
    }
    return geometry;
}

std::set<std::string> SwipeKeyMap::letters(const std::vector<std::string>& onFaces) {
    std::set<std::string> found;
    for (const auto& face : onFaces) {
        auto glyph = KeyBinding(face).glyph;
        // The one-character test comes first, so front() is not reached for an empty glyph. Only
        // the first scalar must be a letter, which lets marks follow it.
        if (isOneCharacter(glyph) && text::isLetter(text::scalars(glyph).front())) {
            found.insert(std::move(glyph));
        }
    }
    return found;
}

bool SwipeKeyMap::isLetterKey(const KeyModel& key) {
    // Applies the same two conditions by which the constructor admits a key, so geometry refuses
    // just the keys that would have earned an index.
    return key.keyType() == KeyType::character && !lettersOn(key).empty();
}

// Works from numbers alone, without a map. With 2 keys for a, 3 for b and a keyless ligature
// spelled a then b, the ligature counts 0 + 2 * 3 = 6. It throws LayoutError for a malformed
// ligature or a walk over the step limit, as the constructor does.
std::map<std::string, std::size_t> SwipeKeyMap::routeCounts(const std::map<std::string, std::size_t>& keyCountsByLetter,
                                                            const std::optional<Ligatures>& ligatures) {
    const Components spellings = components(ligatures);
    // The letters that only spell ligatures are counted too, with the routes their keys give (none or more).
    std::vector<std::string> counted;
    for (const auto& [letter, count] : keyCountsByLetter) {
        counted.push_back(letter);
    }
    for (const auto& [ligature, pairs] : spellings) {
        counted.push_back(ligature);
        for (const auto& [first, second] : pairs) {
            counted.push_back(first);
            counted.push_back(second);
        }
    }
    return walkAll(RouteCounts{keyCountsByLetter}, counted, spellings);
}

}  // namespace velk
