#include "ShavianWordSource.hpp"

#include "Platform/Foundation/Text.hpp"
#include "Wordmend/Dialect.hpp"

#include <map>
#include <set>

namespace velk {
namespace {

constexpr std::uint8_t universal = maskBit(Dialect::universal);
constexpr std::uint8_t bothDialects = maskBit(Dialect::gb) | maskBit(Dialect::us);

// The lexicon writes Latin words in lower case; the lists capitalise names and acronyms.
std::uint8_t listedMask(const LatinWordLists& lists, const std::string& word) {
    for (const std::string& form : {word, text::capitalized(word), text::uppercased(word)}) {
        if (const std::uint8_t mask = lists.mask(form); mask != 0) {
            return mask;
        }
    }
    return universal;
}

struct Spelling {
    std::uint8_t mask = 0;
    std::set<std::vector<std::string>> latin;  // distinct, lower case
};

}  // namespace

std::vector<DialectWord> ShavianWordSource::words(const std::vector<ReadLexiconEntry>& lexicon,
                                                  const LatinWordLists& lists, const PhraseProbability& probability) {
    std::map<std::string, Spelling> spellings;
    for (const ReadLexiconEntry& entry : lexicon) {
        Spelling& spelling = spellings[entry.shavian];
        spelling.mask |= entry.latinWords.size() == 1 ? listedMask(lists, entry.latinWords.front()) : universal;
        std::vector<std::string> latin;
        for (const std::string& word : entry.latinWords) {
            latin.push_back(text::lowercased(word));
        }
        spelling.latin.insert(std::move(latin));
    }
    std::vector<DialectWord> result;
    result.reserve(spellings.size());
    for (const auto& [shavian, spelling] : spellings) {
        std::optional<double> total;
        for (const std::vector<std::string>& latin : spelling.latin) {
            if (const std::optional<double> found = probability(latin)) {
                total = total.value_or(0) + *found;
            }
        }
        const bool everywhere = (spelling.mask & universal) != 0 || (spelling.mask & bothDialects) == bothDialects;
        result.push_back(DialectWord{shavian, everywhere ? universal : spelling.mask, frequencyCount(total)});
    }
    return result;
}

}  // namespace velk
