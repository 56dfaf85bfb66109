// The edit walk of the correction search: it consumes the typed characters over the word trie, exactly or
// through weighted edits within a budget, and records every place reached at the end of the typed text
// with the cheapest cost that reached it.
#pragma once

#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/CharacterNeighbors.hpp"
#include "Wordmend/EditCost.hpp"
#include "Wordmend/Landing.hpp"
#include "Wordmend/SpellingRuleMatcher.hpp"
#include "Wordmend/TypedCharacters.hpp"
#include "Wordmend/WordAdmission.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace velk {

class CorrectionWalk {
public:
    // Prepares the walk of one typed word: the rules, key neighbours and ligatures of every typed position
    // are looked up here once. The trie, the typed characters, the matcher and the admission, when given,
    // must outlive the walk; with an admission, a missing space is read only where an admitted word can follow.
    CorrectionWalk(const AutocompleteTrie& trie, const TypedCharacters& typed, int editBudget,
                   const SpellingRuleMatcher& matcher, const CharacterNeighbors& adjacencyNeighbors,
                   const CharacterNeighbors& reachableLigatures, const WordAdmission* admission = nullptr);

    // Walks on from the landing at the typed position with the cost so far, recording into `landings`.
    void walk(std::size_t position, const Landing& landing, const EditCost& cost, LandingCosts& landings) const;

    // The landing moved down to a child node, its character appended.
    [[nodiscard]] static Landing descended(const AutocompleteTrie& trie, std::uint32_t node, const Landing& from);
    // The landing moved into a grafted ending at a graft root below its node; none when the mount has no price
    // in the loaded dialect.
    [[nodiscard]] static std::optional<Landing> graftEntry(const AutocompleteTrie& trie, std::uint32_t graftRoot,
                                                           const Landing& from);
    // The landing moved along a rule's replacement, exactly as spelled; none when the trie does not spell it.
    // Every graft root crossed costs one more edit.
    [[nodiscard]] static std::optional<std::pair<Landing, EditCost>> crossing(const AutocompleteTrie& trie,
                                                                              std::string_view replacement,
                                                                              const Landing& from,
                                                                              const EditCost& cost);
    // Records every word of every priced ending grafted below the landing, one more edit each.
    static void expandInflections(const AutocompleteTrie& trie, const Landing& landing, const EditCost& cost,
                                  LandingCosts& landings);
    // Records every word at or below the landing at the same cost.
    static void recordEndings(const AutocompleteTrie& trie, const Landing& landing, const EditCost& cost,
                              LandingCosts& landings);
    // The log frequency of the landing's current word: its graft's price, else of its node's frequency.
    [[nodiscard]] static double wordLogFrequency(const AutocompleteTrie& trie, const Landing& landing);
    // The log frequency of the word at a node outside grafted endings, of its node's frequency.
    [[nodiscard]] static double nodeLogFrequency(const AutocompleteTrie& trie, std::uint32_t node);
    // Inserting a separator node is nearly free; any other node costs the ordinary insertion weight.
    [[nodiscard]] static double insertionEditWeight(const AutocompleteTrie& trie, std::uint32_t node);

    // A child of the node a step is at, as the step reads it.
    struct Child {
        std::uint32_t index;
        std::uint8_t code;
    };

private:
    // A rule that may apply at a typed position, its replacement already coded.
    struct RuleStep {
        std::size_t sourceLength;
        std::vector<std::uint8_t> replacementCodes;
        double weight;
    };

    // A place recorded by a walk restarted at a missing space, kept to be replayed at every restart with the
    // same position, node, edits and parts. Its finished parts, weight and typed endings count from the
    // restart; the log frequencies of its finished parts are kept in order, for summing as a walk would.
    struct Restarted {
        Landing landing;
        std::vector<double> finishedLogFrequencies;
        EditCost cost;
    };

    // Where the walk records its places: the search's landings, or the places of a restarted walk.
    class Places {
    public:
        explicit Places(LandingCosts& landings) : landings_(&landings) {}
        Places(std::vector<Restarted>& restarted, int partsBefore)
            : restarted_(&restarted), partsBefore_(partsBefore) {}

        void record(const Landing& landing, const EditCost& cost);
        // Records every place of a walk restarted after the finished word, as that walk would have.
        void replay(const Landing& finished, double finishedLogFrequency, const EditCost& atRestart,
                    std::span<const Restarted> restarted);
        // The parts finished before the places recorded here begin.
        [[nodiscard]] int partsBefore() const { return partsBefore_; }
        // Whether the places are the search's own, so that a landing's text is the whole of what it spells.
        [[nodiscard]] bool isWhole() const { return landings_ != nullptr; }

    private:
        LandingCosts* landings_ = nullptr;
        std::vector<Restarted>* restarted_ = nullptr;
        int partsBefore_ = 0;
    };

    // What the walk needs to know about one typed character.
    struct TypedPosition {
        // The codes of the character and of its case swap, -1 for none: the hot loops compare plain integers.
        int code;
        int caseSwap;
        std::vector<std::uint8_t> neighbourCodes;
        std::vector<std::uint8_t> ligatureCodes;  // only at the last position
        std::vector<RuleStep> rules;
        double substitutionWeight;  // infinite where the character may not be replaced
        double deletionWeight;      // infinite where it may not be deleted
        bool isRemovableSeparator;
        bool isRootReentrySeparator;
        std::vector<std::uint32_t> rootChildren;  // that spell the character, for a missing space before it

        [[nodiscard]] bool hasCode() const { return code >= 0 || caseSwap >= 0; }
        [[nodiscard]] bool isSpelledBy(std::uint8_t childCode) const {
            return childCode == code || childCode == caseSwap;
        }
    };

    void step(std::size_t position, Landing& landing, const EditCost& cost, Places& places) const;
    void followTyped(std::size_t position, Landing& landing, const EditCost& cost, Places& places) const;
    void enterTyped(std::size_t position, std::uint32_t child, Landing& landing, EditCost cost, Places& places) const;
    void exactSteps(std::size_t position, std::span<const Child> children, Landing& landing, const EditCost& cost,
                    Places& places) const;
    void ligatureSteps(const TypedPosition& at, std::span<const Child> children, Landing& landing, const EditCost& cost,
                       Places& places) const;
    void ruleSteps(std::size_t position, Landing& landing, const EditCost& slip, Places& places) const;
    void substitutionSteps(std::size_t position, std::span<const Child> children, Landing& landing,
                           const EditCost& slip, Places& places) const;
    void transpositionSteps(std::size_t position, std::span<const Child> children, Landing& landing,
                            const EditCost& slip, Places& places) const;
    void insertionSteps(std::size_t position, std::span<const Child> children, Landing& landing, const EditCost& slip,
                        Places& places) const;
    void rootReentrySteps(std::size_t position, Landing& landing, const EditCost& slip, Places& places) const;

    // The places of the walk restarted at a position and root child with the edits used and parts finished.
    const std::vector<Restarted>& restartedAt(std::size_t position, std::uint32_t child, int editCount,
                                              int parts) const;

    const AutocompleteTrie& trie_;
    const TypedCharacters& typed_;
    int editBudget_;
    const WordAdmission* admission_;
    // Restarted walks are replayed only when every weight is a multiple of 2^-16 of moderate size: their sums
    // are then exact, so a weight added at the restart gives the same total as a walk adding it first.
    bool replaysRestarts_ = true;
    mutable std::map<std::tuple<std::size_t, std::uint32_t, int, int>, std::vector<Restarted>> restarts_;
    std::vector<TypedPosition> positions_;
    // The children of the node of the step under way at each typed position; a walk is not shared by threads.
    mutable std::vector<std::vector<Child>> childrenAt_;
};

}  // namespace velk
