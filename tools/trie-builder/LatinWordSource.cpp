/*
 * Turns the merged word lists into sorted trie words, passing over unsuggested ones and rating the
 * rest by the model's probability of their lower-case form.
 */
#include "LatinWordSource.hpp"

#include "Platform/Foundation/Text.hpp"

#include <algorithm>

namespace velk {

std::vector<DialectWord> LatinWordSource::words(const LatinWordLists& lists, const UnsuggestedWords& unsuggested,
                                                const PhraseProbability& probability) {
    const auto isSuggested = [&unsuggested](std::string_view word) {
        return (text::scalarCount(word) > 1 || word == "a" || word == "I") && !unsuggested.contains(word);
    };
    std::vector<DialectWord> result;
    for (const auto& [word, mask] : lists.words()) {
        if (!isSuggested(word)) {
            continue;
        }
        const std::string lower = text::lowercased(word);
        // "I" has no twin, since isSuggested turns down the single letter "i", so "I" takes the
        // model's count for "i".
        const bool twin = lower != word && lists.contains(lower) && isSuggested(lower);
        result.push_back(DialectWord{word, mask, frequencyCount(twin ? std::nullopt : probability({lower}))});
    }
    // The words come from an unordered map, so sorting is what makes the order repeatable.
    std::sort(result.begin(), result.end(),
              [](const DialectWord& left, const DialectWord& right) { return left.spelling < right.spelling; });
    return result;
}

}  // namespace velk
