// The words a swipe may spell, read while the finger moves: the gesture trace walked over the word trie,
// each request walking on only from where the last one stood.
#pragma once

#include "Core/Appearance/Point.hpp"
#include "Core/Suggestions/UnifiedAutocompleteProvider.hpp"
#include "Core/Swipe/GestureTrace.hpp"
#include "Core/Swipe/SwipeCandidate.hpp"
#include "Core/Swipe/SwipeKeyGeometry.hpp"
#include "Core/Swipe/SwipeKeyMap.hpp"
#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/CorrectionSearch.hpp"
#include "Wordmend/TraceWalk.hpp"
#include "Wordmend/UserWord.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

// A value for one swipe, owned by the keyboard's swipe typing on the main thread. Once a swipe proves
// unreadable it is given up for good, with one log line, and answers nothing.
class SwipeReading {
public:
    struct Readings {
        std::vector<SwipeCandidate> finished;    // words the path completes at its end
        std::vector<SwipeCandidate> unfinished;  // words the path is still on its way through
    };

    // Touch-down over the provider's words, its trie, user words and next-word boost as they stand now; none
    // while it has no trie.
    [[nodiscard]] static std::optional<SwipeReading> begin(UnifiedAutocompleteProvider& provider, Point at,
                                                           const SwipeKeyMap& over, const SwipeKeyGeometry& on,
                                                           const GestureTrace::Tuning& tuning, std::string_view before);

    SwipeReading(GestureTrace trace, std::shared_ptr<const AutocompleteTrie> trie,
                 CorrectionSearch::ContextMultiplier contextMultiplier,
                 std::shared_ptr<const std::vector<UserWord>> userWords);

    void extend(Point to) { trace_.extend(to); }

    // Both lists ranked, at most limit each.
    [[nodiscard]] Readings readings(int limit);
    // The best word, then up to limit - 1 others, leaving out longer words that merely go on from the best
    // one unless the path also finishes them. The limit is at least 1.
    [[nodiscard]] std::vector<std::string> suggestions(int limit);

    [[nodiscard]] bool hasGivenUp() const { return hasGivenUp_; }
    [[nodiscard]] const GestureTrace& trace() const { return trace_; }

private:
    // The walk on to the trace's end, none once given up; gives up when the trace or the walk runs over.
    [[nodiscard]] std::optional<TraceWalk<GestureTrace>::Reached> reach();
    [[nodiscard]] Readings ranked(std::optional<TraceWalk<GestureTrace>::Reached>& reached, int limit) const;
    void giveUp();

    bool hasGivenUp_ = false;
    GestureTrace trace_;
    TraceWalk<GestureTrace> walk_;
    std::shared_ptr<const AutocompleteTrie> trie_;
    CorrectionSearch::ContextMultiplier contextMultiplier_;
    std::shared_ptr<const std::vector<UserWord>> userWords_;
};

}  // namespace velk
