/*
 * Walks a typed word through the word trie and records each place where the typing can end, with
 * its edit cost. The constructor prepares the codes, rules and weights of each typed position;
 * walk then recurses through step, which tries exact, rule, substitution, transposition, deletion,
 * insertion and missing-space steps. These share one Landing that a step moves forward and puts
 * back before the next is tried. What follows a missing space is walked once, kept by restartedAt
 * and replayed for other words finished there. The walking methods are const yet write the child
 * buffers and the restart cache, so one object must not be walked from two threads at once.
 */
#include "Wordmend/CorrectionWalk.hpp"

#include "Platform/Foundation/Text.hpp"
#include "Wordmend/SpellingCorrectionRule.hpp"
#include "Wordmend/SpellingTuning.hpp"
#include "Wordmend/TrieAlphabet.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace velk {

namespace {

// Marks a weight no path may pay: substitutionSteps and the deletion in step test for it, and step
// drops any path whose weight is not finite.
constexpr double impossible = std::numeric_limits<double>::infinity();

// What entering a node changes in a landing, so that the walk can put it back after returning.
struct Saved {
    std::uint32_t nodeIndex;
    // The size is enough to undo the spelling, because entering a node only appends to it. The
    // completed prefix and the committed sums are not saved, since no step changes them in place;
    // a restart builds its own landing.
    std::size_t spelledSize;
    std::optional<AutocompleteTrie::Mount> mount;
    std::optional<double> graftLogFrequency;
};

Saved save(const Landing& landing) {
    return {landing.nodeIndex, landing.spelledWord.size(), landing.mount, landing.graftLogFrequency};
}

void restore(Landing& landing, const Saved& saved) {
    landing.nodeIndex = saved.nodeIndex;
    landing.spelledWord.resize(saved.spelledSize);
    landing.mount = saved.mount;
    landing.graftLogFrequency = saved.graftLogFrequency;
}

// Leaves the mount and the graft price alone, so nodes below a graft root go on counting with the
// price of the mount they were entered through. The node must be a child of the landing's node and
// no graft root, which needs enterGraft.
void descend(const AutocompleteTrie& trie, Landing& landing, std::uint32_t node) {
    landing.spelledWord += TrieAlphabet::characterUTF8(trie.node(node).code);
    landing.nodeIndex = node;
}

// Gives false, leaving the landing as it was, when the mount has no price in the loaded dialect.
bool enterGraft(const AutocompleteTrie& trie, Landing& landing, std::uint32_t graftRoot) {
    // The mount pairs the host node with the graft root, so it has to be formed before the landing
    // moves off the host.
    const AutocompleteTrie::Mount mount{landing.nodeIndex, graftRoot};
    const std::optional<std::int32_t> price = trie.mountLogPrices()[mount];
    const std::string_view character = TrieAlphabet::characterUTF8(trie.node(graftRoot).code);
    if (!price || character.empty()) {
        return false;
    }
    landing.spelledWord += character;
    landing.nodeIndex = graftRoot;
    landing.mount = mount;
    // Prices are stored in thousandths: a stored -2500 becomes a log frequency of -2.5. From here
    // on wordLogFrequency gives this value instead of the one from the node's own frequency.
    landing.graftLogFrequency = *price / 1000.0;
    return true;
}

// Enters a child node, a graft root through its mount; false when that mount has no price.
bool enter(const AutocompleteTrie& trie, Landing& landing, std::uint32_t child, bool graftRoot) {
    if (graftRoot) {
        return enterGraft(trie, landing, child);
    }
    descend(trie, landing, child);
    return true;
}

std::optional<std::uint32_t> firstChild(const AutocompleteTrie& trie, std::uint32_t node, std::uint8_t code) {
    const std::span<const std::uint8_t> codes = trie.childCodes(node);
    const auto found = std::ranges::find(codes, code);
    if (found == codes.end()) {
        return std::nullopt;
    }
    return trie.children(node)[static_cast<std::size_t>(found - codes.begin())];
}

// The first child in child order with exactly this code.
const CorrectionWalk::Child* firstWithCode(std::span<const CorrectionWalk::Child> children, std::uint8_t code) {
    const auto found = std::ranges::find(children, code, &CorrectionWalk::Child::code);
    return found == children.end() ? nullptr : &*found;
}

// Calls back with every child spelled by the code or by its case swap, in child order. Two children with
// different characters lead to different landings, so the order between the two kinds does not matter.
template <class Typed, class Visit>
void forEachMatchingChild(const AutocompleteTrie& trie, std::uint32_t node, const Typed& typed, Visit&& visit) {
    if (!typed.hasCode()) {
        return;
    }
    const std::span<const std::uint32_t> children = trie.children(node);
    const std::span<const std::uint8_t> codes = trie.childCodes(node);
    for (std::size_t slot = 0; slot < children.size(); ++slot) {
        if (typed.isSpelledBy(codes[slot])) {
            visit(children[slot]);
        }
    }
}

// Moves along the codes exactly as spelled, adding an edit for each graft root crossed. On failure the
// landing is put back and false given.
bool cross(const AutocompleteTrie& trie, std::span<const std::uint8_t> codes, Landing& landing, int& editCount) {
    const Saved saved = save(landing);
    for (const std::uint8_t code : codes) {
        // Only the first child with the code is tried, with no case swap, unlike the typed
        // characters, which forEachMatchingChild follows through every child that spells them.
        const std::optional<std::uint32_t> child = firstChild(trie, landing.nodeIndex, code);
        const bool graftRoot = child && trie.isGraftRoot(*child);
        if (!child || !enter(trie, landing, *child, graftRoot)) {
            // Only the landing is put back; the edit count keeps what was added for graft roots
            // already crossed. Callers therefore pass the count of a cost copy that they drop on
            // failure.
            restore(landing, saved);
            return false;
        }
        editCount += graftRoot ? 1 : 0;
    }
    return true;
}

// The codes of the text's characters; none when any has no code. Only a character of one scalar has a code,
// so text with fewer characters than scalars has none, and otherwise its scalars are its characters.
std::optional<std::vector<std::uint8_t>> codesOf(std::string_view text) {
    if (!text::isValidUTF8(text) || text::graphemeCount(text) != text::scalarCount(text)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> codes;
    for (const char32_t scalar : text::scalars(text)) {
        const std::optional<std::uint8_t> code = TrieAlphabet::code(scalar);
        if (!code) {
            return std::nullopt;
        }
        codes.push_back(*code);
    }
    return codes;
}

// Unlike the overload for text, this one skips a character without a code and keeps the rest,
// since each entry of the map is a separate alternative and not part of one spelling.
std::vector<std::uint8_t> codesOf(const CharacterNeighbors& map, const std::string& character) {
    std::vector<std::uint8_t> codes;
    const auto found = map.find(character);
    if (found == map.end()) {
        return codes;
    }
    for (const std::string& other : found->second) {
        if (const std::optional<std::uint8_t> code = TrieAlphabet::code(other)) {
            codes.push_back(*code);
        }
    }
    return codes;
}

// Looked up once: every insertion step asks.
const std::array<std::optional<std::uint8_t>, SpellingTuning::insertableSeparators.size()> insertableSeparatorCodes =
    [] {
        // A separator the alphabet lacks leaves an empty entry. isInsertableSeparator compares
        // with an optional that holds a code, so such an entry matches nothing.
        std::array<std::optional<std::uint8_t>, SpellingTuning::insertableSeparators.size()> codes;
        std::ranges::transform(SpellingTuning::insertableSeparators, codes.begin(),
                               [](std::string_view separator) { return TrieAlphabet::code(separator); });
        return codes;
    }();

bool isInsertableSeparator(std::uint8_t code) {
    return std::ranges::find(insertableSeparatorCodes, std::optional<std::uint8_t>(code)) !=
           insertableSeparatorCodes.end();
}

// Read without a check, so the alphabet must have a code for the middle dot.
const std::uint8_t namerDotCode = *TrieAlphabet::code(U'\u00B7');

// Calls back with every word at or below the landing at the same cost.
template <class Record>
void recordEndingsInto(const AutocompleteTrie& trie, const Landing& landing, const EditCost& cost, Record&& record) {
    Landing current = landing;
    const auto visit = [&](const auto& self) -> void {
        if (trie.node(current.nodeIndex).isWord) {
            record(current, cost);
        }
        const Saved saved = save(current);
        // Children are entered with descend, so all the words found share the mount and graft
        // price of the starting landing. The starting node itself is reported too when it is a
        // word.
        for (const std::uint32_t child : trie.children(saved.nodeIndex)) {
            descend(trie, current, child);
            self(self);
            restore(current, saved);
        }
    };
    visit(visit);
}

// Calls back with every word of every priced ending grafted below the landing, one more edit each.
template <class Record>
void expandInflectionsInto(const AutocompleteTrie& trie, const Landing& landing, const EditCost& cost,
                           Record&& record) {
    EditCost inflected = cost;
    inflected.editCount += 1;
    Landing mounted = landing;
    for (const std::uint32_t child : trie.children(landing.nodeIndex)) {
        if (trie.isGraftRoot(child) && enterGraft(trie, mounted, child)) {
            recordEndingsInto(trie, mounted, inflected, record);
            // recordEndingsInto works on its own copy, so only the entry into the graft root has
            // to be undone here. A failed entry changed nothing and needs no reset.
            mounted = landing;
        }
    }
}

// Sums of these weights are exact: multiples of 2^-16 below 2^20, so far from the 53 bits of a double.
bool addsExactly(double weight) {
    // Scaling by 2^16 turns an allowed weight into a whole number: 0.5 becomes 32768 and passes,
    // while 0.1 becomes 6553.6 and fails. Exactness matters because a replayed restart adds the
    // weights in another grouping than a direct walk, and both must come to the same total.
    // Negative zero is refused as well.
    const double scaled = std::ldexp(weight, 16);
    return std::isfinite(weight) && std::abs(weight) <= 0x1p20 && scaled == std::trunc(scaled) &&
           !(weight == 0.0 && std::signbit(weight));
}

EditCost withWeight(EditCost cost, double added) {
    cost.weight += added;
    return cost;
}

}  // namespace

CorrectionWalk::CorrectionWalk(const AutocompleteTrie& trie, const TypedCharacters& typed, int editBudget,
                               const SpellingRuleMatcher& matcher, const CharacterNeighbors& adjacencyNeighbors,
                               const CharacterNeighbors& reachableLigatures, const WordAdmission* admission)
    : trie_(trie), typed_(typed), editBudget_(editBudget), admission_(admission) {
    const std::size_t n = typed.size();
    positions_.reserve(n);
    for (std::size_t p = 0; p < n; ++p) {
        const std::string& character = typed.characters[p];
        // Reads the first scalar unchecked, so no typed character may be empty.
        const char32_t first = text::scalars(character).front();
        // Numbers are never replaced; of the punctuation only the apostrophe and the hyphen may be.
        const bool isSeparatorMark = character == "'" || character == "-";
        const bool fixed = text::isNumber(first) || (text::isPunctuation(first) && !isSeparatorMark);

        // Codes fit in 8 bits, so -1 can stand for a missing code without meeting a real one.
        const auto orNone = [](std::optional<std::uint8_t> code) { return code ? int{*code} : -1; };
        TypedPosition at{
            .code = orNone(typed.codes[p]),
            .caseSwap = orNone(typed.caseSwappedCodes[p]),
            .neighbourCodes = codesOf(adjacencyNeighbors, character),
            .ligatureCodes = p + 1 == n ? codesOf(reachableLigatures, character) : std::vector<std::uint8_t>{},
            .rules = {},
            .substitutionWeight = fixed ? impossible : SpellingCorrectionRule::baselineWeight,
            .deletionWeight = fixed ? impossible : SpellingTuning::deletionEditWeight,
            .isRemovableSeparator = std::ranges::find(SpellingTuning::removableSeparators, character) !=
                                    SpellingTuning::removableSeparators.end(),
            .isRootReentrySeparator = character == SpellingTuning::rootReentrySeparator,
            .rootChildren = {},
        };
        // Rules are sorted out here once, so that ruleSteps needs no tests of position. In a word
        // of 5 characters a final rule with a source of 2 passes only at p = 3, and an initial
        // rule only at p = 0.
        for (const SpellingRuleMatcher::Match& match : matcher.matches(typed.characters, p)) {
            const SpellingCorrectionRule& rule = *match.rule;
            if ((rule.position == SpellingRulePosition::initial && p != 0) ||
                (rule.position == SpellingRulePosition::final && p + match.sourceLength != n)) {
                continue;
            }
            // A replacement the alphabet cannot spell is spelled by no trie path.
            if (std::optional<std::vector<std::uint8_t>> codes = codesOf(rule.replacement)) {
                at.rules.push_back({match.sourceLength, std::move(*codes), rule.weight});
            }
        }
        // Kept per position because rootReentrySteps asks for them at every finished word. An
        // empty list means that no word can start with this character, which rules out a missing
        // space before it.
        forEachMatchingChild(trie, AutocompleteTrie::rootIndex, at,
                             [&](std::uint32_t child) { at.rootChildren.push_back(child); });
        // One rule weight that does not add exactly turns replaying off for the whole walk; each
        // restart is then walked directly.
        replaysRestarts_ = replaysRestarts_ && std::ranges::all_of(at.rules, addsExactly, &RuleStep::weight);
        positions_.push_back(std::move(at));
    }
    // One buffer per position, reused by every step there. The outer vector must not be resized
    // during a walk, as steps under way hold references into it.
    childrenAt_.resize(n);
}

void CorrectionWalk::walk(std::size_t position, const Landing& landing, const EditCost& cost,
                          LandingCosts& landings) const {
    Landing current = landing;
    Places places(landings);
    step(position, current, cost, places);
}

// Most steps look among the children of the current node: they are read from the trie once per step.
void CorrectionWalk::step(std::size_t position, Landing& landing, const EditCost& cost, Places& places) const {
    // Ends a path whose weight became infinite or not a number, for instance through the weight of
    // a rule.
    if (!std::isfinite(cost.weight)) {
        return;
    }
    if (position == typed_.size()) {
        // Only the endings added below pay this extra weight; the place itself is recorded at its
        // plain cost, whether or not it is a word. The endings are also recorded without asking
        // the budget, although each adds an edit.
        const double slipCompletion = cost.correctedASlip ? SpellingTuning::slipCompletionEditWeight : 0.0;
        expandInflectionsInto(trie_, landing, withWeight(cost, slipCompletion),
                              [&](const Landing& ending, const EditCost& at) { places.record(ending, at); });
        places.record(landing, cost);
        return;
    }
    const TypedPosition& at = positions_[position];
    // The test is for at least, not equal, because entering a graft root adds an edit without
    // asking the budget. The last character is left to the full step below, which also tries its
    // ligatures.
    if (cost.editCount >= editBudget_ && position + 1 < typed_.size()) {
        followTyped(position, landing, cost, places);
        return;
    }
    // Every step consumes a typed character, so no two steps at one position are under way at once.
    std::vector<Child>& children = childrenAt_[position];
    children.clear();
    const std::span<const std::uint32_t> childIndices = trie_.children(landing.nodeIndex);
    const std::span<const std::uint8_t> childCodes = trie_.childCodes(landing.nodeIndex);
    for (std::size_t slot = 0; slot < childIndices.size(); ++slot) {
        children.push_back({childIndices[slot], childCodes[slot]});
        // Most steps go on to read the children's nodes: fetching them all at once overlaps the misses.
        __builtin_prefetch(&trie_.node(childIndices[slot]));
    }

    exactSteps(position, children, landing, cost, places);
    if (position + 1 == typed_.size()) {
        ligatureSteps(at, children, landing, cost, places);
    }
    // Exact and ligature steps had to come first, since they are open to a path that has used up
    // its edits. With a budget of 1, a path that has already spent one edit still matches its last
    // character here and then stops.
    if (cost.editCount >= editBudget_) {
        return;
    }
    // All the steps below share this cost and add their own weight to a copy, so the edit itself
    // is counted once here. Graft roots crossed on the way add further edits.
    EditCost slip = cost;
    slip.editCount += 1;
    slip.correctedASlip = true;

    ruleSteps(position, landing, slip, places);
    substitutionSteps(position, children, landing, slip, places);
    transpositionSteps(position, children, landing, slip, places);
    // A deletion moves on in the typed word while the landing stays where it is. At the last
    // character the place reached so far is then recorded.
    if (std::isfinite(at.deletionWeight)) {
        step(position + 1, landing, withWeight(slip, at.deletionWeight), places);
    }
    insertionSteps(position, children, landing, slip, places);
    // Independent of the deletion above: a separator that counts as fixed has an infinite deletion
    // weight but can still be dropped here, at the separator weight.
    if (at.isRemovableSeparator) {
        step(position + 1, landing, withWeight(slip, SpellingTuning::separatorInsertionEditWeight), places);
    }
    rootReentrySteps(position, landing, slip, places);
}

// Out of edits before the last character (most steps are), only the typed characters themselves can
// follow: while exactly one child spells each, and it is no graft root, the path is followed in a loop.
void CorrectionWalk::followTyped(std::size_t position, Landing& landing, const EditCost& cost, Places& places) const {
    // The loop descends without saving at each node, so this one state takes the landing back over
    // all of them on every way out.
    const Saved saved = save(landing);
    std::size_t p = position;
    for (; p + 1 < typed_.size(); ++p) {
        const TypedPosition& at = positions_[p];
        std::optional<std::uint32_t> only;
        bool several = false;
        const std::span<const std::uint32_t> children = trie_.children(landing.nodeIndex);
        const std::span<const std::uint8_t> codes = trie_.childCodes(landing.nodeIndex);
        for (std::size_t slot = 0; slot < children.size(); ++slot) {
            if (at.isSpelledBy(codes[slot])) {
                // Becomes true at the second match, which a case swap can bring about. The search
                // then stops, because several paths need separate walks.
                several = only.has_value();
                only = children[slot];
                if (several) {
                    break;
                }
            }
        }
        if (!only) {
            restore(landing, saved);
            return;
        }
        // enterTyped goes back into step, which comes back here for the next position while the
        // budget stays spent. A graft root needs this way too, since it adds to the cost and may
        // have no price.
        if (several || trie_.isGraftRoot(*only)) {
            forEachMatchingChild(trie_, landing.nodeIndex, at,
                                 [&](std::uint32_t child) { enterTyped(p + 1, child, landing, cost, places); });
            restore(landing, saved);
            return;
        }
        descend(trie_, landing, *only);
    }
    // p is now the last position, so step takes its full branch and does not call this method
    // again.
    step(p, landing, cost, places);
    restore(landing, saved);
}

// Enters the child and walks on at the position, an entered graft root adding an edit and a typed ending.
void CorrectionWalk::enterTyped(std::size_t position, std::uint32_t child, Landing& landing, EditCost cost,
                                Places& places) const {
    const Saved saved = save(landing);
    const bool graftRoot = trie_.isGraftRoot(child);
    // A failed entry leaves the landing untouched, so there is nothing to put back.
    if (!enter(trie_, landing, child, graftRoot)) {
        return;
    }
    if (graftRoot) {
        cost.editCount += 1;
        cost.typedEndingCount += 1;
    }
    step(position, landing, cost, places);
    restore(landing, saved);
}

void CorrectionWalk::exactSteps(std::size_t position, std::span<const Child> children, Landing& landing,
                                const EditCost& cost, Places& places) const {
    const TypedPosition& at = positions_[position];
    for (const Child& child : children) {
        if (at.isSpelledBy(child.code)) {
            enterTyped(position + 1, child.index, landing, cost, places);
        }
    }
}

// A ligature that typing on from the last character would form lands without consuming anything more.
void CorrectionWalk::ligatureSteps(const TypedPosition& at, std::span<const Child> children, Landing& landing,
                                   const EditCost& cost, Places& places) const {
    // Places found here are recorded directly and not through step, so the endings grafted below a
    // ligature are not expanded.
    const Saved saved = save(landing);
    for (const std::uint8_t code : at.ligatureCodes) {
        const Child* child = firstWithCode(children, code);
        const bool graftRoot = child != nullptr && trie_.isGraftRoot(child->index);
        if (child == nullptr || !enter(trie_, landing, child->index, graftRoot)) {
            continue;
        }
        EditCost next = cost;
        if (graftRoot) {
            next.editCount += 1;
            next.typedEndingCount += 1;
        }
        places.record(landing, next);
        restore(landing, saved);
    }
}

void CorrectionWalk::ruleSteps(std::size_t position, Landing& landing, const EditCost& slip, Places& places) const {
    const Saved saved = save(landing);
    for (const RuleStep& rule : positions_[position].rules) {
        // Starts afresh from the slip for each rule, so edits added by a replacement that failed
        // halfway do not reach the next one. With slip at 1 edit, a replacement that crosses one
        // graft root goes on with 2.
        EditCost next = withWeight(slip, rule.weight);
        if (!cross(trie_, rule.replacementCodes, landing, next.editCount)) {
            continue;
        }
        // The source must be at least one character long. Otherwise the walk would return to this
        // position and overwrite the child list that the remaining steps here still read.
        step(position + rule.sourceLength, landing, next, places);
        restore(landing, saved);
    }
}

void CorrectionWalk::substitutionSteps(std::size_t position, std::span<const Child> children, Landing& landing,
                                       const EditCost& slip, Places& places) const {
    const TypedPosition& at = positions_[position];
    if (!std::isfinite(at.substitutionWeight)) {
        return;
    }
    const Saved saved = save(landing);
    for (const std::uint8_t code : at.neighbourCodes) {
        const Child* child = firstWithCode(children, code);
        const bool graftRoot = child != nullptr && trie_.isGraftRoot(child->index);
        if (child == nullptr || !enter(trie_, landing, child->index, graftRoot)) {
            continue;
        }
        // A graft root entered by substitution adds an edit but no typed ending, as in ruleSteps;
        // typed endings are counted where a typed character or a ligature enters the graft root.
        EditCost next = withWeight(slip, at.substitutionWeight);
        next.editCount += graftRoot ? 1 : 0;
        step(position + 1, landing, next, places);
        restore(landing, saved);
    }
}

void CorrectionWalk::transpositionSteps(std::size_t position, std::span<const Child> children, Landing& landing,
                                        const EditCost& slip, Places& places) const {
    // Swapping two equal characters would give the same reading again at a higher cost.
    if (position + 1 >= typed_.size() || typed_.characters[position + 1] == typed_.characters[position]) {
        return;
    }
    const TypedPosition& here = positions_[position];
    const TypedPosition& next = positions_[position + 1];
    const Saved saved = save(landing);
    const EditCost swapped = withWeight(slip, SpellingTuning::transpositionEditWeight);
    for (const Child& first : children) {
        if (!next.isSpelledBy(first.code)) {
            continue;
        }
        const bool firstIsGraftRoot = trie_.isGraftRoot(first.index);
        if (!enter(trie_, landing, first.index, firstIsGraftRoot)) {
            continue;
        }
        EditCost afterFirst = swapped;
        if (firstIsGraftRoot) {
            afterFirst.editCount += 1;
            afterFirst.typedEndingCount += 1;
        }
        // The typed characters are read in reverse order. For "teh" at position 1, the first child
        // spells h and the second e, and the walk goes on at position 3 with "the". The swap is
        // paid once, in afterFirst.
        forEachMatchingChild(trie_, first.index, here, [&](std::uint32_t second) {
            enterTyped(position + 2, second, landing, afterFirst, places);
        });
        restore(landing, saved);
    }
}

// A character left out before the typed one: every child that the typed character can follow.
void CorrectionWalk::insertionSteps(std::size_t position, std::span<const Child> children, Landing& landing,
                                    const EditCost& slip, Places& places) const {
    const TypedPosition& at = positions_[position];
    if (!at.hasCode()) {
        return;
    }
    const Saved saved = save(landing);
    const bool atRoot = saved.nodeIndex == AutocompleteTrie::rootIndex;
    for (const Child& inserted : children) {
        // A left-out twin of the typed character is found one position later: "leter" reaches
        // "letter" at the second e, position 3, by inserting a t before it. Skipping it here
        // avoids walking the same word twice. A middle dot is never inserted at the very start.
        if (at.isSpelledBy(inserted.code) || (atRoot && inserted.code == namerDotCode)) {
            continue;
        }
        // The inserted node is entered only once a child of it spells the typed character.
        bool entered = false;
        EditCost afterInsertion;
        const std::span<const std::uint32_t> grandchildren = trie_.children(inserted.index);
        const std::span<const std::uint8_t> codes = trie_.childCodes(inserted.index);
        for (std::size_t slot = 0; slot < grandchildren.size(); ++slot) {
            if (!at.isSpelledBy(codes[slot])) {
                continue;
            }
            const std::uint32_t typedChild = grandchildren[slot];
            if (!entered) {
                const bool insertedIsGraftRoot = trie_.isGraftRoot(inserted.index);
                // The mount depends only on the current node and the inserted one, so if it has no
                // price the other grandchildren would fail as well, and the loop can end.
                if (!enter(trie_, landing, inserted.index, insertedIsGraftRoot)) {
                    break;
                }
                entered = true;
                // Worked out once for all matching grandchildren. enterTyped takes the cost by
                // value and puts the landing back to the inserted node, so one grandchild does not
                // affect the next.
                afterInsertion = withWeight(slip, insertionEditWeight(trie_, inserted.index));
                afterInsertion.editCount += insertedIsGraftRoot ? 1 : 0;
            }
            enterTyped(position + 1, typedChild, landing, afterInsertion, places);
        }
        if (entered) {
            restore(landing, saved);
        }
    }
}

// A missing space: the word so far is finished and the typed character starts the next one at the root.
void CorrectionWalk::rootReentrySteps(std::size_t position, Landing& landing, const EditCost& slip,
                                      Places& places) const {
    const TypedPosition& at = positions_[position];
    // Counts the finished words including the current one. With a maximum of 3, two finished words
    // still allow a restart and three do not, so the maximum is the number of words in the whole
    // text.
    const int parts = places.partsBefore() + landing.committedPartCount + 1;
    if (at.rootChildren.empty() || !trie_.node(landing.nodeIndex).isWord ||
        parts >= SpellingTuning::rootReentryMaximumParts || at.isRootReentrySeparator || landing.spelledWord.empty()) {
        return;
    }
    // A restarted walk is shared by every word finished before it, so only a whole text is asked about.
    if (admission_ != nullptr && places.isWhole() && !admission_->continuesAfter(landing)) {
        return;
    }
    const double finishedLogFrequency = wordLogFrequency(trie_, landing);
    const EditCost next = withWeight(slip, SpellingCorrectionRule::baselineWeight);
    for (const std::uint32_t child : at.rootChildren) {
        // Many finished words restart at the same place; what follows does not depend on them.
        if (replaysRestarts_) {
            // The position moves on by one because the root child already spells the typed
            // character. The edit count goes along as it limits the steps still open; the weight
            // is left out and added by the replay.
            places.replay(landing, finishedLogFrequency, next, restartedAt(position + 1, child, next.editCount, parts));
            continue;
        }
        // Built anew instead of moving the shared landing, so there is nothing to put back. The
        // mount is cleared because the next word starts outside any graft.
        Landing restart{
            .nodeIndex = child,
            .completedPrefix =
                landing.completedPrefix + landing.spelledWord + std::string(SpellingTuning::rootReentrySeparator),
            .committedLogFrequencySum = landing.committedLogFrequencySum + finishedLogFrequency,
            .committedPartCount = parts,
            .spelledWord = std::string(TrieAlphabet::characterUTF8(trie_.node(child).code)),
            .mount = std::nullopt,
            .graftLogFrequency = std::nullopt,
        };
        step(position + 1, restart, next, places);
    }
}

const std::vector<CorrectionWalk::Restarted>& CorrectionWalk::restartedAt(std::size_t position, std::uint32_t child,
                                                                          int editCount, int parts) const {
    // The key holds what shapes the continued walk: position, node, edits spent, which limit
    // further slips, and parts, which limit further restarts. Weight, prefix and earlier typed
    // endings only shift the results, so replay adds them.
    const auto [found, isNew] = restarts_.try_emplace({position, child, editCount, parts});
    if (isNew) {
        Landing restart;
        restart.nodeIndex = child;
        restart.spelledWord = TrieAlphabet::characterUTF8(trie_.node(child).code);
        Places restarted(found->second, parts);
        // This walk may add entries for later positions while this one is being filled, and the
        // iterator is used again afterwards, so the map must keep iterators valid on insertion.
        // Positions only grow, so a half-filled entry is never asked for. The slip flag is set
        // because the restart itself is a slip.
        step(position, restart, EditCost{.editCount = editCount, .weight = 0.0, .correctedASlip = true}, restarted);
    }
    return found->second;
}

void CorrectionWalk::Places::record(const Landing& landing, const EditCost& cost) {
    if (landings_ != nullptr) {
        cost.recordAsBest(*landings_, landing);
    } else {
        // The list of finished words starts empty: no word has been finished between the restart
        // and this place.
        restarted_->push_back({landing, {}, cost});
    }
}

void CorrectionWalk::Places::replay(const Landing& finished, double finishedLogFrequency, const EditCost& atRestart,
                                    std::span<const Restarted> restarted) {
    // With a space as separator, finished "in" and a place spelling "the" give the prefix "in "
    // and the spelled word "the". Words finished after the restart follow through the place's own
    // prefix.
    const std::string prefix =
        finished.completedPrefix + finished.spelledWord + std::string(SpellingTuning::rootReentrySeparator);
    Landing landing;  // one for all, so that its strings keep their storage
    for (const Restarted& place : restarted) {
        landing.nodeIndex = place.landing.nodeIndex;
        landing.completedPrefix.assign(prefix).append(place.landing.completedPrefix);
        landing.spelledWord.assign(place.landing.spelledWord);
        landing.mount = place.landing.mount;
        landing.graftLogFrequency = place.landing.graftLogFrequency;
        landing.committedPartCount = finished.committedPartCount + 1 + place.landing.committedPartCount;
        EditCost cost = place.cost;
        // Weight and typed endings were counted from zero at the restart and are added. The edit
        // count was already carried into that walk and stays as it is: 1.5 at the restart with 2
        // edits and a place at 0.5 with 3 edits give 2.0 with 3 edits.
        cost.weight = atRestart.weight + place.cost.weight;
        cost.typedEndingCount = atRestart.typedEndingCount + place.cost.typedEndingCount;
        if (landings_ != nullptr) {
            // Summed in the order a walk finishes the parts.
            landing.committedLogFrequencySum = finished.committedLogFrequencySum + finishedLogFrequency;
            for (const double logFrequency : place.finishedLogFrequencies) {
                landing.committedLogFrequencySum += logFrequency;
            }
            cost.recordAsBest(*landings_, landing);
            continue;
        }
        landing.committedLogFrequencySum = 0.0;
        // Inside another restarted walk the frequencies stay a list, earliest word first, and are
        // not summed yet. Logarithms do not add exactly, so a partial sum could end in a slightly
        // different total than a direct walk gives.
        std::vector<double> logFrequencies{finishedLogFrequency};
        logFrequencies.insert(logFrequencies.end(), place.finishedLogFrequencies.begin(),
                              place.finishedLogFrequencies.end());
        restarted_->push_back({landing, std::move(logFrequencies), cost});
    }
}

Landing CorrectionWalk::descended(const AutocompleteTrie& trie, std::uint32_t node, const Landing& from) {
    Landing landing = from;
    descend(trie, landing, node);
    return landing;
}

// The landing given must stand on the host node, since the mount is formed from it. Nothing is
// given when that mount has no price.
std::optional<Landing> CorrectionWalk::graftEntry(const AutocompleteTrie& trie, std::uint32_t graftRoot,
                                                  const Landing& from) {
    Landing landing = from;
    if (!enterGraft(trie, landing, graftRoot)) {
        return std::nullopt;
    }
    return landing;
}

std::optional<std::pair<Landing, EditCost>> CorrectionWalk::crossing(const AutocompleteTrie& trie,
                                                                     std::string_view replacement, const Landing& from,
                                                                     const EditCost& cost) {
    const std::optional<std::vector<std::uint8_t>> codes = codesOf(replacement);
    if (!codes) {
        return std::nullopt;
    }
    // Works on copies, so the caller's landing and cost stay as they were even when the
    // replacement fails partway.
    Landing landing = from;
    EditCost crossed = cost;
    if (!cross(trie, *codes, landing, crossed.editCount)) {
        return std::nullopt;
    }
    return std::pair{std::move(landing), crossed};
}

void CorrectionWalk::expandInflections(const AutocompleteTrie& trie, const Landing& landing, const EditCost& cost,
                                       LandingCosts& landings) {
    // Records only the grafted endings, each with one edit more than the cost given; the landing
    // itself has to be recorded by the caller.
    expandInflectionsInto(trie, landing, cost,
                          [&](const Landing& ending, const EditCost& at) { at.recordAsBest(landings, ending); });
}

void CorrectionWalk::recordEndings(const AutocompleteTrie& trie, const Landing& landing, const EditCost& cost,
                                   LandingCosts& landings) {
    recordEndingsInto(trie, landing, cost,
                      [&](const Landing& ending, const EditCost& at) { at.recordAsBest(landings, ending); });
}

double CorrectionWalk::wordLogFrequency(const AutocompleteTrie& trie, const Landing& landing) {
    // The graft price applies to any word at or below the graft root, so the frequency stored in
    // the shared graft node is not read for it.
    if (landing.graftLogFrequency) {
        return *landing.graftLogFrequency;
    }
    return nodeLogFrequency(trie, landing.nodeIndex);
}

double CorrectionWalk::nodeLogFrequency(const AutocompleteTrie& trie, std::uint32_t node) {
    const std::uint32_t frequency = trie.node(node).frequency;
    // The floor keeps a frequency of 0 from giving minus infinity, provided that it is positive
    // itself.
    return std::log(static_cast<double>(std::max(frequency, SpellingTuning::unknownFrequencyFloor)));
}

double CorrectionWalk::insertionEditWeight(const AutocompleteTrie& trie, std::uint32_t node) {
    // A separator that is a graft root begins an ending, so it pays the plain insertion weight and
    // not the separator weight.
    if (isInsertableSeparator(trie.node(node).code) && !trie.isGraftRoot(node)) {
        return SpellingTuning::separatorInsertionEditWeight;
    }
    return SpellingTuning::insertionEditWeight;
}

}  // namespace velk
