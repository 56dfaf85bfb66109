#include "DictionaryArticles.hpp"

#include "Core/Definitions/LetterIPA.hpp"
#include "Core/Dictionary/DictionaryDirection.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/ShavianCharacters.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace velk {
namespace {

using PartOfSpeech = WordNet::PartOfSpeech;

// The Read Lexicon's tags (British National Corpus C5 and Penn forms): the part of speech they name, and
// the inflection they mark.
struct TagMeaning {
    std::optional<PartOfSpeech> pos;
    std::string label;         // the inflection; empty for a base form
    std::string otherPosName;  // the part of speech of a word outside WordNet's four
    bool restricts = true;     // false for an untagged word, which may be of any part of speech
};

TagMeaning meaning(const std::optional<std::string>& tag) {
    static const std::map<std::string, TagMeaning, std::less<>> tags = {
        {"NN", {PartOfSpeech::noun, "", "", true}},
        {"NNP", {PartOfSpeech::noun, "", "proper noun", true}},
        {"NNS", {PartOfSpeech::noun, "plural", "", true}},
        {"VB", {PartOfSpeech::verb, "", "", true}},
        {"VBP", {PartOfSpeech::verb, "", "", true}},
        {"VBD", {PartOfSpeech::verb, "past tense", "", true}},
        {"VBN", {PartOfSpeech::verb, "past participle", "", true}},
        {"VBG", {PartOfSpeech::verb, "present participle", "", true}},
        {"VBZ", {PartOfSpeech::verb, "third person singular", "", true}},
        {"VVZ", {PartOfSpeech::verb, "third person singular", "", true}},
        {"JJ", {PartOfSpeech::adjective, "", "", true}},
        {"JJR", {PartOfSpeech::adjective, "comparative", "", true}},
        {"JJS", {PartOfSpeech::adjective, "superlative", "", true}},
        {"RB", {PartOfSpeech::adverb, "", "", true}},
        {"RBR", {PartOfSpeech::adverb, "comparative", "", true}},
        {"RBS", {PartOfSpeech::adverb, "superlative", "", true}},
        {"IN", {std::nullopt, "", "preposition", true}},
        {"UH", {std::nullopt, "", "interjection", true}},
        {"DT", {std::nullopt, "", "determiner", true}},
        {"PRP", {std::nullopt, "", "pronoun", true}},
        {"WP", {std::nullopt, "", "pronoun", true}},
        {"MD", {std::nullopt, "", "modal verb", true}},
        {"FW", {std::nullopt, "", "foreign word", true}},
        {"SYM", {std::nullopt, "", "symbol", true}},
    };
    if (!tag || tag->empty()) {
        return {std::nullopt, "", "", false};
    }
    const auto found = tags.find(*tag);
    return found == tags.end() ? TagMeaning{std::nullopt, "", "", false} : found->second;
}

// One Shavian spelling of one English word in an article.
struct Spelling {
    std::string latinKey;
    std::string label;  // empty for the lemma itself
    std::string shavian;
};

// Articles are grouped by lemma key and part of speech; WordNet's four come first, then a word it lacks.
struct ArticleKey {
    std::string lemmaKey;
    int pos;  // 0…3 WordNet's, 4 another part of speech

    auto operator<=>(const ArticleKey&) const = default;
};

struct Draft {
    std::string otherPosName;
    std::vector<Spelling> spellings;
};

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

void addOnce(std::vector<std::string>& list, const std::string& text) {
    if (std::find(list.begin(), list.end(), text) == list.end()) {
        list.push_back(text);
    }
}

// The lexicon writes every word in lower case; the word lists know which are names ("London").
std::string headword(const std::string& written, const LatinWordLists& lists) {
    if (lists.contains(written) || written.empty() || written.front() < 'a' || written.front() > 'z') {
        return written;
    }
    std::string capitalised = written;
    capitalised.front() = static_cast<char>(capitalised.front() - 'a' + 'A');
    return lists.contains(capitalised) ? capitalised : written;
}

DictionaryArticle finished(const ArticleKey& key, const Draft& draft,
                           const std::map<std::string, std::string>& writtenLemmas, const WordNet& wordNet) {
    DictionaryArticle article;
    article.lemmaKey = key.lemmaKey;
    const auto written = writtenLemmas.find(key.lemmaKey);
    article.entry.headword = written == writtenLemmas.end() ? key.lemmaKey : written->second;
    // The lemma's own spellings lead, then its inflections in the lexicon's order; one form per English
    // word and label, its other spellings as variants.
    std::vector<const Spelling*> ordered;
    for (const bool lemma : {true, false}) {
        for (const Spelling& spelling : draft.spellings) {
            if (spelling.label.empty() == lemma) {
                ordered.push_back(&spelling);
            }
        }
    }
    std::vector<std::pair<std::string, std::string>> formKeys;
    for (const Spelling* spelling : ordered) {
        addOnce(article.latinWords, spelling->latinKey);
        addOnce(article.shavianWords, spelling->shavian);
        const std::pair<std::string, std::string> formKey{spelling->latinKey, spelling->label};
        const auto same = std::find(formKeys.begin(), formKeys.end(), formKey);
        if (same != formKeys.end()) {
            Form& form = article.entry.forms[static_cast<std::size_t>(same - formKeys.begin())];
            if (form.shavian != spelling->shavian) {
                if (!form.variants) {
                    form.variants.emplace();
                }
                if (std::find(form.variants->begin(), form.variants->end(), spelling->shavian) ==
                    form.variants->end()) {
                    form.variants->push_back(spelling->shavian);
                }
            }
            continue;
        }
        formKeys.push_back(formKey);
        Form form;
        form.kind = spelling->label.empty() ? Form::Kind::lemma : Form::Kind::derived;
        form.shavian = spelling->shavian;
        form.ipa = DictionaryArticles::ipa(spelling->shavian);
        if (!spelling->label.empty()) {
            form.label = spelling->label;
        }
        article.entry.forms.push_back(std::move(form));
    }
    if (key.pos < 4) {
        const auto pos = static_cast<PartOfSpeech>(key.pos);
        article.entry.senses.push_back({std::string(WordNet::name(pos)), wordNet.definitions(key.lemmaKey, pos)});
    } else if (!draft.otherPosName.empty()) {
        article.entry.senses.push_back({draft.otherPosName, {}});
    }
    return article;
}

}  // namespace

std::vector<DictionaryArticle> DictionaryArticles::build(const std::vector<ReadLexiconEntry>& lexicon,
                                                         const WordNet& wordNet, const LatinWordLists& lists,
                                                         Dialect dialect) {
    const DictionaryDirection english = DictionaryDirection::englishToShavian;
    std::vector<const ReadLexiconEntry*> entries;
    // The spellings of each word by the part of speech its tag gives (none for an untagged one).
    std::map<std::string, std::vector<std::pair<std::optional<PartOfSpeech>, std::string>>> spellingsOf;
    std::map<std::string, std::string> writtenLemmas;
    for (const ReadLexiconEntry& entry : lexicon) {
        const std::string written = joined(entry.latinWords);
        const std::uint8_t mask = lists.mask(written);
        if (mask != 0 && !maskServes(mask, dialect)) {
            continue;
        }
        entries.push_back(&entry);
        const std::string key = english.normalizedQuery(written);
        spellingsOf[key].emplace_back(meaning(entry.tag).pos, entry.shavian);
        writtenLemmas.emplace(key, headword(written, lists));
    }
    // A regular ending only counts when the word is spelled as the lemma of that part of speech plus an
    // ending: "liver" is no comparative of the adjective "live".
    auto extendsLemma = [&](const std::string& lemma, PartOfSpeech pos, const std::string& shavian) {
        const auto found = spellingsOf.find(lemma);
        return found != spellingsOf.end() &&
               std::any_of(found->second.begin(), found->second.end(), [&](const auto& spelling) {
                   return (!spelling.first || spelling.first == pos) && shavian.starts_with(spelling.second);
               });
    };
    std::map<ArticleKey, Draft> drafts;
    for (const ReadLexiconEntry* entryPointer : entries) {
        const ReadLexiconEntry& entry = *entryPointer;
        const std::string key = english.normalizedQuery(joined(entry.latinWords));
        const TagMeaning tag = meaning(entry.tag);
        bool placed = false;
        for (const PartOfSpeech pos : WordNet::allPartsOfSpeech) {
            if (tag.restricts && tag.pos != pos) {
                continue;
            }
            for (const WordNet::Base& base : wordNet.bases(key, pos)) {
                // A tag names the inflection better than an ending does ("read" as a past tense).
                const std::string label = tag.restricts ? tag.label : base.label;
                if (tag.restricts && base.lemma != key && tag.label.empty()) {
                    continue;  // a base form by its tag is no inflection of another lemma
                }
                if (!tag.restricts && base.regular && !extendsLemma(base.lemma, pos, entry.shavian)) {
                    continue;
                }
                drafts[{base.lemma, static_cast<int>(pos)}].spellings.push_back({key, label, entry.shavian});
                placed = true;
            }
        }
        if (!placed) {
            Draft& draft = drafts[{key, 4}];
            if (draft.otherPosName.empty()) {
                draft.otherPosName = tag.otherPosName;
            }
            draft.spellings.push_back({key, "", entry.shavian});
        }
    }
    std::vector<DictionaryArticle> articles;
    articles.reserve(drafts.size());
    for (const auto& [key, draft] : drafts) {
        articles.push_back(finished(key, draft, writtenLemmas, wordNet));
    }
    return articles;
}

std::optional<std::string> DictionaryArticles::ipa(std::string_view shavian) {
    const std::u32string scalars = text::scalars(shavian);
    std::size_t position = 0;
    if (!scalars.empty() && scalars.front() == ShavianCharacters::namerDot) {
        position = 1;
    }
    if (position == scalars.size()) {
        return std::nullopt;
    }
    std::string sounds;
    const LetterIPA::Table& table = LetterIPA::sounds();
    while (position < scalars.size()) {
        std::u32string letter(1, scalars[position++]);
        if (position < scalars.size() && scalars[position] == U'\uFE00') {
            letter += scalars[position++];
        }
        const auto found = table.find(text::utf8(letter));
        if (found == table.end()) {
            return std::nullopt;
        }
        sounds += found->second;
    }
    return sounds;
}

}  // namespace velk
