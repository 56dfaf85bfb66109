#include "Core/Swipe/SwipeReading.hpp"

#include "Platform/Foundation/Log.hpp"
#include "Platform/Foundation/Text.hpp"

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace velk {
namespace {

std::vector<SwipeCandidate> candidates(const std::vector<SpellingCorrection>& corrections) {
    std::vector<SwipeCandidate> turned;
    turned.reserve(corrections.size());
    for (const SpellingCorrection& correction : corrections) {
        turned.push_back({correction.word, correction.score});
    }
    return turned;
}

// The word's letters in lower case, without the marks, apostrophes and dots between them.
std::u32string lettersOf(std::string_view word) {
    std::u32string letters = text::scalars(text::lowercased(word));
    std::erase_if(letters, [](char32_t scalar) { return !text::isLetter(scalar); });
    return letters;
}

// A longer word that only continues the best reading.
bool goesOn(const std::u32string& best, std::string_view candidate) {
    const std::u32string letters = lettersOf(candidate);
    return letters.size() > best.size() && letters.starts_with(best);
}

}  // namespace

std::optional<SwipeReading> SwipeReading::begin(UnifiedAutocompleteProvider& provider, Point at,
                                                const SwipeKeyMap& over, const SwipeKeyGeometry& on,
                                                const GestureTrace::Tuning& tuning, std::string_view before) {
    std::optional<UnifiedAutocompleteProvider::SwipeSnapshot> snapshot = provider.swipeSnapshot(before);
    if (!snapshot) {
        return std::nullopt;
    }
    return SwipeReading(GestureTrace(at, over, on, tuning), std::move(snapshot->trie),
                        std::move(snapshot->contextMultiplier), std::move(snapshot->userWords));
}

SwipeReading::SwipeReading(GestureTrace trace, std::shared_ptr<const AutocompleteTrie> trie,
                           CorrectionSearch::ContextMultiplier contextMultiplier,
                           std::shared_ptr<const std::vector<UserWord>> userWords)
    : trace_(std::move(trace)),
      walk_(trace_.tuning().budgetCap, trace_.tuning().stateLimit),
      trie_(std::move(trie)),
      contextMultiplier_(std::move(contextMultiplier)),
      userWords_(userWords ? std::move(userWords) : std::make_shared<const std::vector<UserWord>>()) {}

std::optional<TraceWalk<GestureTrace>::Reached> SwipeReading::reach() {
    if (hasGivenUp_) {
        return std::nullopt;
    }
    if (!trace_.isOverlong()) {
        std::optional<TraceWalk<GestureTrace>::Reached> reached =
            walk_.reach(trie_, trace_, trace_.weightBudget(), *userWords_);
        if (!walk_.hasGivenUp) {
            return reached;
        }
    }
    giveUp();
    return std::nullopt;
}

SwipeReading::Readings SwipeReading::ranked(std::optional<TraceWalk<GestureTrace>::Reached>& reached, int limit) const {
    if (!reached) {
        return {};
    }
    const TraceWalk<GestureTrace>::Readings read =
        TraceWalk<GestureTrace>::ranked(*trie_, *reached, limit, contextMultiplier_);
    return {candidates(read.finished), candidates(read.unfinished)};
}

SwipeReading::Readings SwipeReading::readings(int limit) {
    std::optional<TraceWalk<GestureTrace>::Reached> reached = reach();
    return ranked(reached, limit);
}

void SwipeReading::giveUp() {
    hasGivenUp_ = true;
    const std::string over = walk_.hasGivenUp ? "the walk's state limit" : "the sample limit";
    Log(logSubsystem, "Swipe")
        .error("A swipe was given up as unreadable after " + std::to_string(trace_.samples().size()) +
               " samples: over " + over);
}

std::vector<std::string> SwipeReading::suggestions(int limit) {
    if (limit < 1) {
        throw std::invalid_argument("swipe suggestions need room for at least one word");
    }
    // The words come from the whole ranked lists, but ranking every completion of every prefix on each move
    // is slow: rank a few, and more only while the answer could still change. The walk is done once, and so
    // is the set of the finished words, which says at once whether a word going on from the best one is
    // finished too, however far down the finished list.
    constexpr int unlimited = std::numeric_limits<int>::max();
    std::optional<TraceWalk<GestureTrace>::Reached> reached = reach();
    for (int wanted = limit > unlimited / 2 ? unlimited : 2 * limit;;
         wanted = wanted > unlimited / 4 ? unlimited : 4 * wanted) {
        const Readings read = ranked(reached, wanted);
        const bool allUnfinished = read.unfinished.size() < static_cast<std::size_t>(wanted);
        const std::vector<SwipeCandidate>& bestFrom = read.finished.empty() ? read.unfinished : read.finished;
        if (bestFrom.empty()) {
            return {};
        }
        const std::string& best = bestFrom.front().word;
        const std::u32string bestLetters = lettersOf(best);
        std::vector<std::string> words{best};
        for (const SwipeCandidate& candidate : read.unfinished) {
            if (words.size() >= static_cast<std::size_t>(limit)) {
                break;
            }
            if (candidate.word == best) {
                continue;
            }
            // With no finished word the best is unfinished, and so is every word.
            if (!goesOn(bestLetters, candidate.word) ||
                (!read.finished.empty() &&
                 TraceWalk<GestureTrace>::finishedWords(*trie_, *reached).contains(candidate.word))) {
                words.push_back(candidate.word);
            }
        }
        if (words.size() >= static_cast<std::size_t>(limit) || allUnfinished || wanted == unlimited) {
            return words;
        }
    }
}

}  // namespace velk
