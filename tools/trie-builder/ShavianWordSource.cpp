#include "ShavianWordSource.hpp"

#include "Platform/Foundation/Text.hpp"
#include "Wordmend/Dialect.hpp"

#include <map>
#include <set>
#include <string_view>
#include <utility>

namespace velk {
namespace {

constexpr std::uint8_t universal = maskBit(Dialect::universal);
constexpr std::uint8_t bothDialects = maskBit(Dialect::gb) | maskBit(Dialect::us);

// British spellings and their American counterparts, which are said alike (colour and color, centre and
// center), so the one Shavian spelling serves both.
constexpr std::pair<std::string_view, std::string_view> variantSpellings[] = {
    {"our", "or"},   {"re", "er"},   {"red", "ered"},  {"ring", "ering"},    {"ise", "ize"},    {"isa", "iza"},
    {"yse", "yze"},  {"ae", "e"},    {"oe", "e"},      {"ll", "l"},          {"ilf", "illf"},   {"tt", "t"},
    {"gg", "g"},     {"ogue", "og"}, {"ence", "ense"}, {"mme", "m"},         {"ement", "ment"}, {"ould", "old"},
    {"oult", "olt"}, {"ough", "ow"}, {"ph", "f"},      {"draught", "draft"}, {"s", "z"}};

// Whether the other dialect lists the word with one of the rewrites above made in one place.
bool otherDialectSpellsAlike(const LatinWordLists& lists, const std::string& word, Dialect other) {
    for (const auto& [british, american] : variantSpellings) {
        const std::string_view from = other == Dialect::us ? british : american;
        const std::string_view to = other == Dialect::us ? american : british;
        for (std::size_t found = word.find(from); found != std::string::npos; found = word.find(from, found + 1)) {
            std::string variant = word;
            variant.replace(found, from.size(), to);
            if (maskServes(lists.mask(variant), other)) {
                return true;
            }
        }
    }
    return false;
}

// The dialects in which the word is said as the lexicon spells it. The lexicon writes Latin words in lower
// case; the lists capitalise names and acronyms.
std::uint8_t spokenMask(const LatinWordLists& lists, const std::string& word) {
    for (const std::string& form : {word, text::capitalized(word), text::uppercased(word)}) {
        const std::uint8_t mask = lists.mask(form);
        if (mask == 0) {
            continue;
        }
        const bool onlyBritish = mask == maskBit(Dialect::gb);
        const bool onlyAmerican = mask == maskBit(Dialect::us);
        if ((onlyBritish && otherDialectSpellsAlike(lists, form, Dialect::us)) ||
            (onlyAmerican && otherDialectSpellsAlike(lists, form, Dialect::gb))) {
            return universal;
        }
        return mask;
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
        spelling.mask |= entry.latinWords.size() == 1 ? spokenMask(lists, entry.latinWords.front()) : universal;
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
