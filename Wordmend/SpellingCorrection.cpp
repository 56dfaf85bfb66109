#include "Wordmend/SpellingCorrection.hpp"

#include "Platform/Foundation/Text.hpp"
#include "Wordmend/SpellingTuning.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velk {

SpellingCorrection SpellingCorrection::unedited(std::string word, std::int64_t frequency, int typedCharacterCount,
                                                double lengthPenaltyExponent) {
    const double score = uneditedScore(word, frequency, typedCharacterCount, lengthPenaltyExponent);
    return {std::move(word), 0, 0, score};
}

double SpellingCorrection::uneditedScore(std::string_view word, std::int64_t frequency, int typedCharacterCount,
                                         double lengthPenaltyExponent) {
    // Most words found by the caller come with no frequency, so the floor's logarithm is worked out once.
    constexpr std::int64_t floorFrequency = 2;
    static const double floorLogFrequency = std::log(static_cast<double>(floorFrequency));
    const double logFrequency =
        frequency <= floorFrequency ? floorLogFrequency : std::log(static_cast<double>(frequency));
    const double penalty =
        SpellingTuning::lengthPenalty(extraCompletionCharacters(word, typedCharacterCount), lengthPenaltyExponent);
    return logFrequency - penalty;
}

bool SpellingCorrection::ranksAhead(const SpellingCorrection& lhs, const SpellingCorrection& rhs) {
    const bool lhsIsNumber = !std::isnan(lhs.score);
    const bool rhsIsNumber = !std::isnan(rhs.score);
    if (lhsIsNumber != rhsIsNumber) {
        return lhsIsNumber;
    }
    if (lhsIsNumber && lhs.score != rhs.score) {
        return lhs.score > rhs.score;
    }
    if (lhs.substitutionCount != rhs.substitutionCount) {
        return lhs.substitutionCount < rhs.substitutionCount;
    }
    if (lhs.word == rhs.word) {
        return lhs.typedEndingCount > rhs.typedEndingCount;
    }
    if (const int order = text::compareLowercased(lhs.word, rhs.word); order != 0) {
        return order < 0;
    }
    return lhs.word > rhs.word;
}

int SpellingCorrection::extraCompletionCharacters(std::string_view word, int typedCharacterCount) {
    const auto isSeparator = [](char byte) {
        return std::ranges::any_of(SpellingTuning::insertableSeparators,
                                   [&](std::string_view separator) { return separator.front() == byte; });
    };
    // Ranking counts this for every candidate. A word of no more scalars than typed characters has no more
    // characters either. Nearly every word is plain ASCII, where every byte is a scalar and a character of its
    // own (but for a carriage return before a line feed): its bytes are all it takes.
    const bool isPlain =
        std::ranges::all_of(word, [](char byte) { return static_cast<unsigned char>(byte) < 0x80 && byte != '\r'; });
    const std::size_t scalars = isPlain ? word.size() : text::scalarCount(word);
    if (scalars <= static_cast<std::size_t>(std::max(typedCharacterCount, 0))) {
        return 0;
    }
    // When every scalar is a character of its own, each separator byte is a separator character and the word
    // need not be split.
    const std::size_t characters = isPlain ? scalars : text::graphemeCount(word);
    int count = 0;
    if (characters == scalars) {
        const auto separators = std::ranges::count_if(word, isSeparator);
        count = static_cast<int>(characters) - static_cast<int>(separators);
    } else {
        for (const std::string& character : text::graphemes(word)) {
            if (std::ranges::find(SpellingTuning::insertableSeparators, character) ==
                SpellingTuning::insertableSeparators.end()) {
                ++count;
            }
        }
    }
    return std::max(count - typedCharacterCount, 0);
}

}  // namespace velk
