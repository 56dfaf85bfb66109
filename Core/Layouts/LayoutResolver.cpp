/*
 * Turns a key mapping and a geometry's variants into one list of rows whose size conditions pick
 * what a keyboard size shows. The rows entry point validates first, because the later steps
 * dereference faces and sizes without checks of their own. It then interleaves the variants' rows
 * by US row number and hands each merged group to keyboardRow, which interleaves the keys by token
 * and splits a slot where faces differ between variants. Mapping faults leave as ResolutionError,
 * while states that should not reach the resolver end in fatal.
 */
#include "Core/Layouts/LayoutResolver.hpp"

#include "Core/Definitions/USKeyToken.hpp"
#include "Core/Keys/KeyboardLayoutParser.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Platform/Foundation/UUID.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace velk {

namespace {

using ResolutionError = LayoutResolver::ResolutionError;
using Kind = ResolutionError::Kind;
using Position = LayoutGeometry::Position;
using Variant = LayoutGeometry::Variant;
using Sizes = std::set<KeyboardSize>;
using Tokens = std::set<std::string>;  // in ascending text order, which for US key tokens is ASCII order
template <class Element>
using Member = LayoutResolver::Member<Element>;

// Every row the resolver builds is drawn at this share of a key's height.
constexpr double rowHeightScale = 0.85;

// The condition under which a row or key shows.
struct Condition {
    // With neither field set, the element shows wherever its container does. Both can be set on a
    // named key or spacer, one from the slot's sizes and the other from the key itself.
    std::optional<std::string> when = std::nullopt;
    std::optional<std::string> unless = std::nullopt;
};

Sizes sizesOf(const std::vector<KeyboardSize>& sizes) { return {sizes.begin(), sizes.end()}; }

// The size whose faces stand for the variant's. Geometry decoding refuses a variant without sizes.
KeyboardSize firstSize(const Variant& variant) {
    if (variant.sizes.empty()) {
        fatal("a geometry variant without sizes reached the layout resolver");
    }
    // One size can speak for the whole variant because validate refuses an override that covers
    // only some of a variant's sizes.
    return variant.sizes.front();
}

std::string baseToken(const std::string& token) {
    const auto& table = USKeyToken::baseOfShifted();
    const auto base = table.find(token);
    return base == table.end() ? token : base->second;
}

void addBaseTokens(Tokens& tokens, const CustomizableMapping::FaceMap& faces) {
    for (const auto& entry : faces) {
        tokens.insert(baseToken(entry.first));
    }
}

Tokens placedTokens(const std::vector<const Variant*>& variants) {
    Tokens placed;
    for (const Variant* variant : variants) {
        for (std::string& token : variant->placedTokens()) {
            placed.insert(std::move(token));
        }
    }
    return placed;
}

// The first token of `tokens` not in `placed`, in ascending order.
std::optional<std::string> firstUnplaced(const Tokens& tokens, const Tokens& placed) {
    for (const std::string& token : tokens) {
        if (!placed.contains(token)) {
            return token;
        }
    }
    return std::nullopt;
}

// The checks run in a fixed order and the first fault throws: overrides against the variants they
// cover, overrides against each other, a face for each placed token, then a place for each bound
// face. keyboardRow depends on the third of these when it dereferences a key's faces.
void validate(const KeyMapping& mapping, const LayoutGeometry& geometry) {
    for (const CustomizableMapping::Override& override_ : mapping.customizable.overrides) {
        const Sizes sizes = sizesOf(override_.sizes);
        std::vector<const Variant*> covered;
        for (const Variant& variant : geometry.variants) {
            const bool shares = std::ranges::any_of(variant.sizes, [&](KeyboardSize s) { return sizes.contains(s); });
            if (!shares) {
                continue;
            }
            // An override takes a variant whole or not at all. For a variant serving sizes A and
            // B, an override for A alone shares a size but lacks B and is refused, while one for
            // A, B and C covers it.
            if (!std::ranges::all_of(variant.sizes, [&](KeyboardSize s) { return sizes.contains(s); })) {
                throw ResolutionError::overrideSplitsVariant(override_.sizes);
            }
            covered.push_back(&variant);
        }
        // Just the covered variants count here, so a token placed elsewhere in the geometry is
        // still refused. An override that covers no variant passes only if it binds no tap or
        // slide face.
        Tokens bound;
        addBaseTokens(bound, override_.keys);
        addBaseTokens(bound, override_.slide);
        if (const auto token = firstUnplaced(bound, placedTokens(covered))) {
            throw ResolutionError::overrideBindsUnplacedToken(*token);
        }
    }

    LayoutResolver::checkOverlap(mapping.customizable.overrides);

    std::vector<const Variant*> all;
    std::vector<const Variant*> fullSize;
    for (const Variant& variant : geometry.variants) {
        const KeyboardSize size = firstSize(variant);
        for (const std::string& token : variant.placedTokens()) {
            if (!mapping.faces(token, size)) {
                throw ResolutionError::unmappedToken(token);
            }
        }
        all.push_back(&variant);
        if (std::ranges::find(variant.sizes, KeyboardSize::fullSize) != variant.sizes.end()) {
            fullSize.push_back(&variant);
        }
    }

    Tokens bound;
    addBaseTokens(bound, mapping.customizable.keys);
    addBaseTokens(bound, mapping.customizable.slide);
    if (mapping.capital) {
        addBaseTokens(bound, *mapping.capital);
    }
    bound.insert(mapping.returnsToPreviousLayer.begin(), mapping.returnsToPreviousLayer.end());
    if (const auto token = firstUnplaced(bound, placedTokens(all))) {
        throw ResolutionError::unplacedToken(*token);
    }

    // Option faces are held to the variants that serve the full size: a token placed only in other
    // variants would pass the check above but fails here.
    Tokens optioned;
    addBaseTokens(optioned, mapping.customizable.option);
    if (const auto token = firstUnplaced(optioned, placedTokens(fullSize))) {
        throw ResolutionError::optionBindsUnplacedToken(*token);
    }
}

// Merges the sequences into groups: an element that only one sequence anchors (or that has no anchor)
// is a group of its own, placed before the next shared element, sequence by sequence; an element whose
// anchor several sequences hold is one group of one member per holder, where all holders agree.
template <class Element, class Anchor>
std::vector<std::vector<Member<Element>>> interleave(const std::vector<std::vector<Element>>& sequences,
                                                     const std::function<std::optional<Anchor>(const Element&)>& anchor,
                                                     const std::function<std::string(const Anchor&)>& anchorText) {
    // First pass: each anchor with the sequences that hold it, in ascending order. The whole input
    // is read before any merging, or a shared element could be taken for a lone one.
    std::map<Anchor, std::vector<std::size_t>> holders;
    for (std::size_t sequence = 0; sequence < sequences.size(); ++sequence) {
        for (const Element& element : sequences[sequence]) {
            if (const auto held = anchor(element)) {
                // Validated geometries hold an anchor once per sequence; one built otherwise that repeats
                // it then fails on order instead of merging an element twice.
                auto& list = holders[*held];
                if (list.empty() || list.back() != sequence) {
                    list.push_back(sequence);
                }
            }
        }
    }
    // Treats an anchor with a single holder as no anchor, so its element never waits for another
    // sequence. The lookup with at cannot miss, as the first pass recorded each anchor.
    const auto sharedAnchor = [&](const Element& element) -> std::optional<Anchor> {
        auto held = anchor(element);
        if (held && holders.at(*held).size() < 2) {
            held.reset();
        }
        return held;
    };

    // Each cursor marks the next element of its sequence to be placed. With sequences a x b and a
    // b, the first round groups both a's, the second emits x alone and then groups both b's, and
    // the third finds both at their end.
    std::vector<std::size_t> cursors(sequences.size(), 0);
    const auto atEnd = [&](std::size_t sequence) { return cursors[sequence] == sequences[sequence].size(); };
    std::vector<std::vector<Member<Element>>> groups;
    while (true) {
        for (std::size_t sequence = 0; sequence < sequences.size(); ++sequence) {
            while (!atEnd(sequence) && !sharedAnchor(sequences[sequence][cursors[sequence]])) {
                groups.push_back({{sequence, sequences[sequence][cursors[sequence]]}});
                ++cursors[sequence];
            }
        }
        // Each sequence is now at its end or on a shared element, so the first unfinished one can
        // name the next group, and its anchor holds a value to dereference.
        std::size_t first = 0;
        while (first < sequences.size() && atEnd(first)) {
            ++first;
        }
        if (first == sequences.size()) {
            return groups;
        }
        const Anchor shared = *anchor(sequences[first][cursors[first]]);
        std::vector<Member<Element>> group;
        for (const std::size_t holder : holders.at(shared)) {
            // The holders must all have reached the shared element at the same time. Sequences a b
            // and b a fail: the first asks for a while the second stands on b. The end test comes
            // first because a finished cursor indexes past its sequence.
            if (atEnd(holder) || anchor(sequences[holder][cursors[holder]]) != shared) {
                throw ResolutionError::variantsDisagreeOnOrder(anchorText(shared));
            }
            group.push_back({holder, sequences[holder][cursors[holder]]});
        }
        for (const Member<Element>& member : group) {
            ++cursors[member.sequence];
        }
        groups.push_back(std::move(group));
    }
}

// `when` a size alone, or `unless` the one size of `among` that `admitting` lacks; nothing when it
// admits them all.
Condition sizeCondition(const Sizes& admitting, const Sizes& among) {
    if (admitting == among) {
        return {};
    }
    // Tried before the exclusion below: A out of A and B becomes `when` A, not `unless` B.
    for (const KeyboardSize size : among) {
        if (admitting == Sizes{size}) {
            return {.when = std::string(rawValue(size))};
        }
    }
    for (const KeyboardSize size : among) {
        Sizes others = among;
        others.erase(size);
        if (admitting == others) {
            return {.unless = std::string(rawValue(size))};
        }
    }
    // For up to three sizes, each non-empty subset fits one of the forms above. With four, a
    // subset of two would fit none and end here.
    fatal("a set of keyboard sizes that no size condition describes");
}

KeyType keyType(const std::string& named) {
    static const std::set<std::string, std::less<>> specials = {"shift", "shift2", "capslock", "delete", "return",
                                                                "tab",   "globe",  "123",      "abc",    "dismiss"};
    const std::string name = text::lowercased(named);
    if (name == "space") {
        return KeyType::space;
    }
    return specials.contains(name) ? KeyType::special : KeyType::character;
}

// A named key's or spacer's own condition under the size condition of its slot; both naming a `when`,
// or both an `unless`, collide.
Condition combined(const Condition& size, const std::optional<std::string>& when,
                   const std::optional<std::string>& unless, const std::string& name) {
    if ((size.when && when) || (size.unless && unless)) {
        throw ResolutionError::conditionsCollide(name);
    }
    // At most one of the size condition's fields is set, so a slot limited by `when` can still
    // take the key's own `unless`, and the key then carries both.
    return {.when = size.when ? size.when : when, .unless = size.unless ? size.unless : unless};
}

KeyModel characterKey(const std::string& token, const CharacterFaces& faces, const KeyMapping& mapping,
                      Condition condition) {
    KeyModel::Alternatives alternatives;
    if (mapping.alternatives) {
        std::vector<std::string> keyFaces = {faces.tap};
        for (const auto& face : {faces.shift, faces.capital}) {
            if (face) {
                keyFaces.push_back(*face);
            }
        }
        alternatives = mapping.alternatives->bindings(keyFaces);
    }
    // The tap face doubles as identifier, label and output. Two keys of one slot that differ only
    // in another face therefore share an identifier and are told apart by their conditions.
    return KeyModel({.identifier = faces.tap,
                     .primaryLabel = faces.tap,
                     .secondaryLabel = faces.slide,
                     .output = faces.tap,
                     .shiftedOutput = faces.shift,
                     .slideOutput = faces.slide,
                     .optionOutput = faces.option,
                     .optionShiftedOutput = faces.optionShift,
                     .accented = faces.accented,
                     .capital = faces.capital,
                     .width = 1,
                     .isFlexible = false,
                     .keyType = KeyType::character,
                     .returnsToPreviousLayer = faces.returnsToPreviousLayer,
                     .alternativesByFace = std::move(alternatives),
                     .token = token,
                     .when = std::move(condition.when),
                     .unless = std::move(condition.unless)});
}

KeyModel namedKey(const LayoutGeometry::NamedKey& key, const Condition& size) {
    Condition condition = combined(size, key.when, key.unless, key.key);
    const auto labels = KeyboardLayoutParser::determineLabels(key.key);
    return KeyModel({.identifier = key.key,
                     .primaryLabel = labels.primaryLabel,
                     .output = labels.output,
                     .width = key.width,
                     .isFlexible = key.flex,
                     .keyType = keyType(key.key),
                     .sfSymbol = labels.sfSymbol,
                     .switchToLayer = key.switchTo,
                     .returnsToPreviousLayer = key.returnsToPreviousLayer,
                     .when = std::move(condition.when),
                     .unless = std::move(condition.unless)});
}

KeyModel spacerKey(const LayoutGeometry::Spacer& gap, const Condition& size) {
    Condition condition = combined(size, gap.when, gap.unless, "a spacer");
    // A random identifier keeps spacers apart, though it also differs each time the same layout is
    // built.
    return KeyModel({.identifier = "spacer_" + UUID::random().uuidString(),
                     .primaryLabel = "",
                     .output = "",
                     .width = gap.spacer,
                     .isFlexible = gap.flex,
                     .keyType = KeyType::special,
                     .when = std::move(condition.when),
                     .unless = std::move(condition.unless)});
}

// The variants of one slot that show the same faces, with the sizes they serve together.
struct KeyGroup {
    Position position;
    std::optional<CharacterFaces> faces;
    Sizes sizes;
};

std::vector<KeyGroup> keyGroups(const std::vector<std::pair<const Variant*, Position>>& slot,
                                const KeyMapping& mapping) {
    std::vector<KeyGroup> groups;
    for (const auto& [variant, position] : slot) {
        std::optional<CharacterFaces> faces;
        if (position.kind == Position::Kind::character) {
            faces = mapping.faces(position.token, firstSize(*variant));
        }
        // Two empty faces would compare equal, but named keys and spacers have no anchor and so
        // come in slots of one, where there is nothing to merge with.
        const auto same = std::ranges::find_if(groups, [&](const KeyGroup& group) { return group.faces == faces; });
        if (same != groups.end()) {
            same->sizes.insert(variant->sizes.begin(), variant->sizes.end());
        } else {
            groups.push_back({position, std::move(faces), sizesOf(variant->sizes)});
        }
    }
    // Within a slot the group holding the smallest size comes first, while rows puts the variant
    // with the largest size first. No group's sizes are empty, since validate stops at a variant
    // without sizes.
    std::ranges::stable_sort(groups, {}, [](const KeyGroup& group) { return *group.sizes.begin(); });
    return groups;
}

KeyboardRow keyboardRow(const std::vector<std::pair<const Variant*, const LayoutGeometry::Row*>>& merging,
                        const KeyMapping& mapping) {
    // The union of the merging variants' sizes. Key conditions are relative to it, so a key shown
    // throughout its row gets none from its sizes even when the row itself is limited.
    Sizes rowSizes;
    std::vector<LayoutGeometry::Row> sequences;
    for (const auto& [variant, positions] : merging) {
        rowSizes.insert(variant->sizes.begin(), variant->sizes.end());
        sequences.push_back(*positions);
    }
    const auto slots = interleave<Position, std::string>(
        sequences,
        [](const Position& position) -> std::optional<std::string> {
            // Without an anchor, named keys and spacers never merge: a shift key in two variants
            // becomes two keys, each limited to its own variant's sizes.
            if (position.kind != Position::Kind::character) {
                return std::nullopt;
            }
            return position.token;
        },
        [](const std::string& token) { return token; });

    std::vector<KeyModel> keys;
    for (const auto& members : slots) {
        std::vector<std::pair<const Variant*, Position>> slot;
        slot.reserve(members.size());
        for (const Member<Position>& member : members) {
            slot.emplace_back(merging[member.sequence].first, member.element);
        }
        for (const KeyGroup& group : keyGroups(slot, mapping)) {
            // Say the sizes are A, B and C and the row serves A and B: a key for A gets `when` A,
            // a key for both gets nothing, and the row as a whole gets `unless` C below.
            const Condition condition = sizeCondition(group.sizes, rowSizes);
            switch (group.position.kind) {
                case Position::Kind::character:
                    // The faces are present: validate found them for this token at the same first
                    // size.
                    keys.push_back(characterKey(group.position.token, *group.faces, mapping, condition));
                    break;
                case Position::Kind::named:
                    keys.push_back(namedKey(group.position.key, condition));
                    break;
                case Position::Kind::spacer:
                    keys.push_back(spacerKey(group.position.gap, condition));
                    break;
            }
        }
    }
    Condition condition = sizeCondition(rowSizes, Sizes(allKeyboardSizes.begin(), allKeyboardSizes.end()));
    return {std::move(keys), rowHeightScale, std::move(condition.when), std::move(condition.unless)};
}

}  // namespace

std::vector<KeyboardRow> LayoutResolver::rows(const LayoutGeometry& geometry, const KeyMapping& mapping) {
    validate(mapping, geometry);

    std::vector<const Variant*> variants;
    variants.reserve(geometry.variants.size());
    for (const Variant& variant : geometry.variants) {
        variants.push_back(&variant);
    }
    // The variant for the largest size leads, so that its keys come first where variants differ.
    std::ranges::stable_sort(variants, std::greater<>(),
                             [](const Variant* variant) { return *std::ranges::max_element(variant->sizes); });

    std::vector<std::vector<const LayoutGeometry::Row*>> sequences;
    for (const Variant* variant : variants) {
        auto& rows = sequences.emplace_back();
        for (const LayoutGeometry::Row& row : variant->rows) {
            rows.push_back(&row);
        }
    }
    // Rows merge when several variants hold the same keyboard row number; a number held by one
    // variant yields a row of its own. Variants that order shared rows differently make this throw
    // with the row number as text.
    const auto merged = interleave<const LayoutGeometry::Row*, int>(
        sequences, [](const LayoutGeometry::Row* row) { return LayoutGeometry::keyboardRow(*row); },
        [](const int row) { return std::to_string(row); });

    std::vector<KeyboardRow> rows;
    for (const auto& members : merged) {
        std::vector<std::pair<const Variant*, const LayoutGeometry::Row*>> merging;
        merging.reserve(members.size());
        for (const Member<const LayoutGeometry::Row*>& member : members) {
            merging.emplace_back(variants[member.sequence], member.element);
        }
        rows.push_back(keyboardRow(merging, mapping));
    }
    return rows;
}

// Tokens are compared as written, without reduction to a base token, and tap faces only with tap
// faces, slide with slide. One override binding a token's tap face and another its slide face do
// not overlap.
void LayoutResolver::checkOverlap(const std::vector<CustomizableMapping::Override>& overrides) {
    const auto common = [](const CustomizableMapping::FaceMap& left, const CustomizableMapping::FaceMap& right,
                           Tokens& tokens) {
        for (const auto& entry : left) {
            if (right.contains(entry.first)) {
                tokens.insert(entry.first);
            }
        }
    };
    for (std::size_t first = 0; first < overrides.size(); ++first) {
        for (std::size_t second = first + 1; second < overrides.size(); ++second) {
            const Sizes sizes = sizesOf(overrides[first].sizes);
            if (std::ranges::none_of(overrides[second].sizes, [&](KeyboardSize s) { return sizes.contains(s); })) {
                continue;
            }
            // Gathered from both kinds of face before throwing, so the token reported is the
            // lowest in text order and not merely the first found.
            Tokens tokens;
            common(overrides[first].keys, overrides[second].keys, tokens);
            common(overrides[first].slide, overrides[second].slide, tokens);
            if (!tokens.empty()) {
                throw ResolutionError::overridesOverlap(*tokens.begin());
            }
        }
    }
}

}  // namespace velk
