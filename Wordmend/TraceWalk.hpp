// The swipe walk: reads the word trie along a growing trace and ranks the words whose spelling the trace
// can afford. One walk serves one gesture; each lookup walks on only from the states kept at settled
// positions, past the part of the trace that was settled when it last ran.
#pragma once

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Log.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/BestWeights.hpp"
#include "Wordmend/CorrectionSearch.hpp"
#include "Wordmend/EditCost.hpp"
#include "Wordmend/SpellingCorrection.hpp"
#include "Wordmend/SpellingTrace.hpp"
#include "Wordmend/SpellingTuning.hpp"
#include "Wordmend/TraceRanking.hpp"
#include "Wordmend/TraceState.hpp"
#include "Wordmend/TracedLetter.hpp"
#include "Wordmend/TrieAlphabet.hpp"
#include "Wordmend/TrieSpot.hpp"
#include "Wordmend/UserWord.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velk {

template <GrowingSpellingTrace Trace>
struct TraceWalk {
    using Position = typename Trace::Position;
    using Letter = typename Trace::Letter;

    struct SettledState {
        TrieSpot spot;
        double weight = 0;
    };

    struct SettledPosition {
        Position position;
        std::vector<SettledState> states;  // lightest first
        double leastWeight = std::numeric_limits<double>::infinity();
    };

    struct Readings {
        std::vector<SpellingCorrection> finished;    // words that end where the trace lets a word end
        std::vector<SpellingCorrection> unfinished;  // also completions, for a gesture that may go on
    };

    // A fresh walk: settled states may carry weights up to the ceiling; past stateLimit states it gives up.
    TraceWalk(double weightCeiling, int stateLimit) : weightCeiling(weightCeiling), stateLimit(stateLimit) {}

    // Set once the walk exceeded its state limit; every later lookup with it gives nothing.
    bool hasGivenUp = false;
    std::vector<SettledPosition> settled;
    int settledStateCount = 0;
    int readLength = 0;  // the trace's settled length when the walk last ran
    // By trie alphabet code, filled on the first lookup.
    std::vector<TracedLetter<Letter>> letters;
    // The trie the walk began on.
    std::weak_ptr<const AutocompleteTrie> trie;
    double weightCeiling;
    int stateLimit;

    // What a walk reached at the trace's current end, before ranking: the spots whose words the trace can
    // afford, the settled ones ending there, and the traced user words.
    struct Reached {
        SpotWeights unsettled;
        SpotWeights settled;
        std::vector<CorrectionSearch::UserWordCompletion> userWords;
        // Kept by the rankings of these spots for the next.
        TraceRanking::SpotBasis basis;
    };

    // Walks on to the trace's current end. A trace of one sample, an unbuilt trie or a trie other than the one
    // the walk began on reaches nothing and is logged; the walk is left as it was.
    [[nodiscard]] std::optional<Reached> reach(const std::shared_ptr<const AutocompleteTrie>& onTrie,
                                               const Trace& tracing, double weightBudget,
                                               std::span<const UserWord> userWords) {
        std::optional<Reached> reached = spotsReached(onTrie, tracing, weightBudget);
        if (reached) {
            reached->userWords = tracedUserWords(tracing, weightBudget, userWords);
        }
        return reached;
    }

    // Both lists of what the walk reached on the trie, at most maxResults each; ranking again with another
    // limit needs no new walk.
    [[nodiscard]] static Readings ranked(const AutocompleteTrie& onTrie, Reached& reached, int maxResults,
                                         const CorrectionSearch::ContextMultiplier& contextMultiplier) {
        auto [finished, unfinished] = TraceRanking(onTrie).rankedBoth(reached.unsettled, reached.settled, reached.basis,
                                                                      maxResults, contextMultiplier, reached.userWords);
        return {std::move(finished), std::move(unfinished)};
    }

    // Every word of the finished list of what the walk reached, however long that list is.
    [[nodiscard]] static const std::unordered_set<std::string>& finishedWords(const AutocompleteTrie& onTrie,
                                                                              Reached& reached) {
        return TraceRanking(onTrie).finishedWords(reached.unsettled, reached.settled, reached.basis, reached.userWords);
    }

    // Both lists, at most maxResults each; none when nothing is reached.
    [[nodiscard]] Readings lookUpFinishedAndUnfinished(const std::shared_ptr<const AutocompleteTrie>& onTrie,
                                                       const Trace& tracing, double weightBudget, int maxResults,
                                                       const CorrectionSearch::ContextMultiplier& contextMultiplier,
                                                       std::span<const UserWord> userWords) {
        std::optional<Reached> reached = reach(onTrie, tracing, weightBudget, userWords);
        if (!reached) {
            return {};
        }
        return ranked(*onTrie, *reached, maxResults, contextMultiplier);
    }

    // The unfinished list when completing prefixes, else the finished one.
    [[nodiscard]] std::vector<SpellingCorrection> lookUp(const std::shared_ptr<const AutocompleteTrie>& onTrie,
                                                         const Trace& tracing, double weightBudget, int maxResults,
                                                         bool completingPrefixes,
                                                         const CorrectionSearch::ContextMultiplier& contextMultiplier,
                                                         std::span<const UserWord> userWords) {
        const std::optional<Reached> reached = reach(onTrie, tracing, weightBudget, userWords);
        if (!reached) {
            return {};
        }
        return TraceRanking(*onTrie).ranked(reached->unsettled, reached->settled, completingPrefixes, maxResults,
                                            contextMultiplier, reached->userWords);
    }

private:
    using State = TraceState<TrieSpot, Position>;

    // What one walk over the trie needs besides the state it starts from.
    struct Pass {
        const AutocompleteTrie& trie;
        const Trace& trace;
        double budget;
        double ceiling;
        std::size_t stateRoom;
        BestWeights<State>& bestWeights;
    };

    static constexpr std::size_t reservedStates = 4096;

    static std::vector<TraceAdvance<Position>> traceSteps(const TracedLetter<Letter>& letter, const Position& from,
                                                          const Trace& along, double within, int beyond) {
        if (const Letter* spelled = letter.spelled()) {
            std::vector<TraceAdvance<Position>> steps = along.advances(*spelled, from, within, beyond);
            for (const TraceAdvance<Position>& step : steps) {
                if (!(step.weight >= 0)) {
                    fatal("A swipe trace gave an advance with a negative weight");
                }
            }
            return steps;
        }
        if (letter.isSeparator() && beyond == 0) {
            return {{from, SpellingTuning::separatorInsertionEditWeight}};
        }
        return {};
    }

    void walkTrace(const Pass& pass, const Position& at, const TrieSpot& spot, double weight) const {
        for (const std::uint32_t child : pass.trie.children(spot.nodeIndex)) {
            const std::vector<TraceAdvance<Position>> steps =
                traceSteps(letters[pass.trie.node(child).code], at, pass.trace, pass.ceiling - weight, 0);
            walkInto(pass, spot, child, steps, weight, std::numeric_limits<double>::infinity());
        }
    }

    // The steps past the old settled length from one settled position, asked of the trace once per letter for
    // all the states kept there: within the limit of the position's lightest state, and cut to each state's
    // own limit when used.
    struct FirstSteps {
        std::vector<std::vector<TraceAdvance<Position>>> byCode =
            std::vector<std::vector<TraceAdvance<Position>>>(TrieAlphabet::count);
        std::vector<std::uint8_t> known = std::vector<std::uint8_t>(TrieAlphabet::count);
        // The lightest of each letter's steps, so that a letter none of whose steps a state can afford is
        // passed over at a glance.
        std::vector<double> lightest = std::vector<double>(TrieAlphabet::count);
        const Position* from = nullptr;
        double within = 0;

        void reset(const Position& position, double limit) {
            from = &position;
            within = limit;
            std::ranges::fill(known, std::uint8_t{0});
        }
    };

    // As walkTrace with "beyond" the read length, for a state kept at the position the first steps are from.
    void walkOnFrom(const Pass& pass, FirstSteps& first, const TrieSpot& spot, double weight) const {
        const double within = pass.ceiling - weight;
        for (const std::uint32_t child : pass.trie.children(spot.nodeIndex)) {
            const std::uint8_t code = pass.trie.node(child).code;
            if (!first.known[code]) {
                first.byCode[code] = traceSteps(letters[code], *first.from, pass.trace, first.within, readLength);
                first.known[code] = 1;
                first.lightest[code] = std::numeric_limits<double>::infinity();
                for (const TraceAdvance<Position>& step : first.byCode[code]) {
                    first.lightest[code] = std::min(first.lightest[code], step.weight);
                }
            }
            if (first.lightest[code] <= within) {
                walkInto(pass, spot, child, first.byCode[code], weight, within);
            }
        }
    }

    // Enters the child with each step whose weight is within the limit.
    void walkInto(const Pass& pass, const TrieSpot& spot, std::uint32_t child,
                  const std::vector<TraceAdvance<Position>>& steps, double weight, double within) const {
        if (std::ranges::none_of(steps, [&](const TraceAdvance<Position>& step) { return step.weight <= within; })) {
            return;
        }
        TrieSpot entered{child, spot.mount};
        if (pass.trie.isGraftRoot(child)) {
            // An ending whose mount has no price in the loaded dialect cannot be entered from here.
            const AutocompleteTrie::Mount mount{spot.nodeIndex, child};
            if (!pass.trie.mountLogPrices()[mount]) {
                return;
            }
            entered.mount = mount;
        }
        for (const TraceAdvance<Position>& step : steps) {
            if (!(step.weight <= within)) {
                continue;
            }
            const double total = weight + step.weight;
            const double limit = pass.trace.isSettled(step.position) ? pass.ceiling : pass.budget;
            if (total <= limit && pass.bestWeights.size() < pass.stateRoom &&
                pass.bestWeights.record(State{entered, step.position}, total)) {
                walkTrace(pass, step.position, entered, total);
            }
        }
    }

    // Refuses, with one log line, what would make the walk meaningless.
    static bool refuses(std::string_view why) {
        Log(logSubsystem, "Swipe").error(std::string("A swipe was not read: ") + std::string(why) + ".");
        return true;
    }

    bool refusesToWalk(const std::shared_ptr<const AutocompleteTrie>& onTrie, const Trace& tracing) const {
        if (!onTrie || !onTrie->isBuilt()) {
            return refuses("the word trie is not built");
        }
        if (readLength > 0 && trie.lock() != onTrie) {
            return refuses("the word trie was replaced during the gesture");
        }
        if (tracing.settledLength() <= 0) {
            return refuses("the gesture has a single sample");
        }
        return false;
    }

    void bindLetters(const Trace& tracing) {
        letters.clear();
        letters.reserve(TrieAlphabet::count);
        letters.push_back(TracedLetter<Letter>::unread());
        for (std::size_t code = 1; code < TrieAlphabet::count; ++code) {
            const std::string_view character = TrieAlphabet::characterUTF8(static_cast<std::uint8_t>(code));
            letters.push_back(character.empty() ? TracedLetter<Letter>::unread()
                                                : TracedLetter<Letter>::of(character, tracing));
        }
    }

    std::optional<Reached> spotsReached(const std::shared_ptr<const AutocompleteTrie>& onTrie, const Trace& tracing,
                                        double budget) {
        if (hasGivenUp || refusesToWalk(onTrie, tracing)) {
            return std::nullopt;
        }
        if (budget > weightCeiling) {
            fatal("A swipe lookup asked for a budget above its walk's weight ceiling");
        }
        const std::size_t stateRoom = static_cast<std::size_t>(std::max(stateLimit - settledStateCount, 0));
        BestWeights<State> bestWeights(reservedStates);
        const Pass pass{*onTrie, tracing, budget, weightCeiling, stateRoom, bestWeights};

        if (readLength == 0) {
            trie = onTrie;
            bindLetters(tracing);
            std::vector<std::uint32_t> seeds{AutocompleteTrie::rootIndex};
            for (const AutocompleteTrie::Reached& seed : onTrie->dotPrefixSkipSeeds()) {
                seeds.push_back(seed.index);
            }
            const Position start = tracing.start();
            for (const std::uint32_t seed : seeds) {
                const TrieSpot spot{seed, std::nullopt};
                bestWeights.record(State{spot, start}, 0.0);
                walkTrace(pass, start, spot, 0.0);
            }
        } else {
            FirstSteps first;
            for (const SettledPosition& at : settled) {
                const LeastAdvance least =
                    tracing.leastAdvance(at.position, weightCeiling - at.leastWeight, readLength);
                first.reset(at.position, weightCeiling - at.leastWeight);
                // The states are kept lightest first, so the first one out of reach ends the position.
                for (const SettledState& state : at.states) {
                    if (!(weightCeiling >= least.settled + state.weight || budget >= least.atEnd + state.weight)) {
                        break;
                    }
                    walkOnFrom(pass, first, state.spot, state.weight);
                }
            }
        }
        readLength = tracing.settledLength();

        if (bestWeights.size() >= stateRoom) {
            hasGivenUp = true;
            settled.clear();
            settledStateCount = 0;
            return std::nullopt;
        }

        Reached reached;
        const std::size_t settledBefore = settled.size();
        std::unordered_map<Position, std::size_t> settledThisCall;
        for (const auto& [state, weight] : bestWeights) {
            if (tracing.isSettled(state.position)) {
                const auto [found, isNew] = settledThisCall.try_emplace(state.position, settled.size());
                if (isNew) {
                    settled.push_back({state.position, {}, std::numeric_limits<double>::infinity()});
                }
                SettledPosition& at = settled[found->second];
                at.states.push_back({state.place, weight});
                at.leastWeight = std::min(at.leastWeight, weight);
                ++settledStateCount;
            } else if (const std::optional<double> completion = tracing.completionWeight(state.position)) {
                checkWeight(*completion);
                if (weight + *completion <= budget) {
                    reached.unsettled.record(state.place, weight + *completion);
                }
            }
        }
        for (std::size_t index = settledBefore; index < settled.size(); ++index) {
            std::ranges::stable_sort(settled[index].states, {}, &SettledState::weight);
        }
        for (const SettledPosition& at : settled) {
            const std::optional<double> completion = tracing.completionWeight(at.position);
            if (!completion) {
                continue;
            }
            checkWeight(*completion);
            if (at.leastWeight + *completion > budget) {
                continue;
            }
            for (const SettledState& state : at.states) {
                if (state.weight + *completion <= budget) {
                    reached.settled.record(state.spot, state.weight + *completion);
                }
            }
        }
        return reached;
    }

    static void checkWeight(double weight) {
        if (!(weight >= 0)) {
            fatal("A swipe trace gave a negative completion weight");
        }
    }

    // User words whose whole lookup key the trace can spell and end on within the budget, with their cost.
    static std::vector<CorrectionSearch::UserWordCompletion> tracedUserWords(const Trace& tracing, double budget,
                                                                             std::span<const UserWord> userWords) {
        std::vector<CorrectionSearch::UserWordCompletion> traced;
        for (const UserWord& userWord : userWords) {
            if (const std::optional<double> cost = tracedCost(userWord.lookupKey, tracing, budget)) {
                traced.emplace_back(userWord, EditCost{.editCount = 0, .weight = *cost});
            }
        }
        return traced;
    }

    static std::optional<double> tracedCost(std::string_view lookupKey, const Trace& tracing, double budget) {
        std::vector<TracedLetter<Letter>> spelling;
        for (const std::string& character : text::graphemes(lookupKey)) {
            spelling.push_back(TracedLetter<Letter>::of(character, tracing));
        }
        BestWeights<TraceState<std::size_t, Position>> bestWeights;
        std::optional<double> best;
        const auto visit = [&](const auto& self, std::size_t spelled, const Position& at, double weight) -> void {
            if (!bestWeights.record(TraceState<std::size_t, Position>{spelled, at}, weight)) {
                return;
            }
            if (spelled < spelling.size()) {
                for (const TraceAdvance<Position>& step :
                     traceSteps(spelling[spelled], at, tracing, budget - weight, 0)) {
                    if (weight + step.weight <= budget) {
                        self(self, spelled + 1, step.position, weight + step.weight);
                    }
                }
                return;
            }
            if (const std::optional<double> completion = tracing.completionWeight(at)) {
                checkWeight(*completion);
                const double total = weight + *completion;
                if (total <= budget && (!best || total < *best)) {
                    best = total;
                }
            }
        };
        visit(visit, 0, tracing.start(), 0.0);
        return best;
    }
};

}  // namespace velk
