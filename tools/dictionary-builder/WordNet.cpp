/*
 * Loads WordNet's data, index and exception files for the four parts of speech into maps, and
 * answers lookups from those maps alone. For each part, the data file yields glosses keyed by
 * offset, the index file joins them to lemmas, and the exception file maps irregular forms to
 * their bases. Finding the bases of a word then combines the word itself, the exceptions and the
 * ending rules, and keeps only candidates that the same part of speech has as a lemma.
 */
#include "WordNet.hpp"

#include "Platform/Foundation/Files.hpp"

#include <algorithm>
#include <stdexcept>

namespace velk {
namespace {

constexpr std::size_t largestFile = 64 << 20;

// A word with this ending loses it and takes the replacement: "ponies" with "ies" and "y" gives
// "pony".
struct Detachment {
    std::string_view ending;
    std::string_view replacement;
    std::string_view label;
};

// WordNet's own detachment rules, in its order.
const std::vector<Detachment>& detachments(WordNet::PartOfSpeech pos) {
    static const std::vector<Detachment> noun = {
        {"s", "", "plural"},      {"ses", "s", "plural"},   {"xes", "x", "plural"},   {"zes", "z", "plural"},
        {"ches", "ch", "plural"}, {"shes", "sh", "plural"}, {"men", "man", "plural"}, {"ies", "y", "plural"},
    };
    static const std::vector<Detachment> verb = {
        {"s", "", "third person singular"},
        {"ies", "y", "third person singular"},
        {"es", "e", "third person singular"},
        {"es", "", "third person singular"},
        {"ed", "e", "past tense"},
        {"ed", "", "past tense"},
        {"ing", "e", "present participle"},
        {"ing", "", "present participle"},
    };
    static const std::vector<Detachment> adjective = {
        {"er", "", "comparative"}, {"est", "", "superlative"}, {"er", "e", "comparative"}, {"est", "e", "superlative"}};
    static const std::vector<Detachment> adverb;
    switch (pos) {
        case WordNet::PartOfSpeech::noun:
            return noun;
        case WordNet::PartOfSpeech::verb:
            return verb;
        case WordNet::PartOfSpeech::adjective:
            return adjective;
        case WordNet::PartOfSpeech::adverb:
            return adverb;
    }
    return adverb;
}

// These are the spellings in WordNet's file names, which differ from what name() returns for
// adjectives and adverbs.
std::string_view fileSuffix(WordNet::PartOfSpeech pos) {
    switch (pos) {
        case WordNet::PartOfSpeech::noun:
            return "noun";
        case WordNet::PartOfSpeech::verb:
            return "verb";
        case WordNet::PartOfSpeech::adjective:
            return "adj";
        case WordNet::PartOfSpeech::adverb:
            return "adv";
    }
    return "noun";
}

std::string readWhole(const std::filesystem::path& file) {
    std::optional<std::string> contents = files::readFile(file, largestFile);
    if (!contents) {
        throw std::runtime_error("WordNet has no " + file.string());
    }
    // The move is needed to avoid a copy, since the string sits inside the optional and is not
    // itself a local being returned.
    return std::move(*contents);
}

template <typename Body>
void forEachLine(std::string_view text, Body body) {
    while (!text.empty()) {
        // Without a final line break find() gives npos, and the minimum turns that into the rest
        // of the text. The same clamp below keeps remove_prefix within bounds.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // The licence at the top of every file is indented.
        if (!line.empty() && line.front() != ' ') {
            body(line);
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

// A run of spaces counts as one separator, so no field is empty. The fields are views and last
// only as long as the text behind the line.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> result;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(line.find(' ', start), line.size());
        result.push_back(line.substr(start, end - start));
        line.remove_prefix(end);
    }
    return result;
}

// WordNet writes the words of a collocation with "_".
std::string spaced(std::string_view word) {
    std::string text(word);
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

// The definition part of a gloss, before its quoted examples.
std::string definitionOf(std::string_view gloss) {
    const std::size_t example = gloss.find("; \"");
    std::string_view text = gloss.substr(0, example);
    if (!text.empty() && text.front() == '"') {
        return {};
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == ';')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// The numbered, indented lines at the top of a data file, without their numbers.
std::string licenceOf(std::string_view data) {
    std::string text;
    while (data.starts_with("  ")) {
        const std::size_t end = std::min(data.find('\n'), data.size());
        std::string_view line = data.substr(0, end);
        data.remove_prefix(std::min(end + 1, data.size()));
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        line.remove_prefix(std::min(line.find(' '), line.size()));
        line.remove_prefix(line.empty() ? 0 : 1);
        while (!line.empty() && line.back() == ' ') {
            line.remove_suffix(1);
        }
        text += std::string(line) + "\n";
    }
    return text;
}

}  // namespace

WordNet::WordNet(const std::filesystem::path& folder) {
    for (const PartOfSpeech pos : allPartsOfSpeech) {
        Part& part = parts_[static_cast<std::size_t>(pos)];
        const std::string suffix(fileSuffix(pos));
        // The keys are views into the data string read below, so that string must stay unchanged
        // while the index is being joined.
        std::unordered_map<std::string_view, std::string> glosses;
        const std::string data = readWhole(folder / ("data." + suffix));
        if (licence_.empty()) {
            licence_ = licenceOf(data);
        }
        forEachLine(data, [&](std::string_view line) {
            const std::size_t bar = line.find(" | ");
            // The first eight characters of a data line are its offset, the form in which the
            // index refers to it, so the two are matched as text and never converted to numbers.
            if (bar != std::string_view::npos && line.size() > 8) {
                glosses.emplace(line.substr(0, 8), definitionOf(line.substr(bar + 3)));
            }
        });
        const std::string index = readWhole(folder / ("index." + suffix));
        forEachLine(index, [&](std::string_view line) {
            const std::vector<std::string_view> parts = fields(line);
            if (parts.size() < 6) {
                return;
            }
            const std::size_t pointers = std::stoul(std::string(parts[3]));
            // The fields are lemma, part of speech, sense count, pointer count, the pointer
            // symbols, two more counts, then the offsets. With 5 pointers the first offset is
            // field 4 + 5 + 2 = 11.
            const std::size_t firstOffset = 4 + pointers + 2;
            // This creates the lemma's entry even if no gloss is added to it, and bases() takes
            // the presence of the entry as proof that the lemma exists.
            std::vector<std::string>& definitions = part.definitions[spaced(parts[0])];
            for (std::size_t field = firstOffset; field < parts.size(); ++field) {
                const auto gloss = glosses.find(parts[field]);
                // Senses that share a definition are listed once, at the place of the first, so
                // the index's sense order is kept.
                if (gloss != glosses.end() && !gloss->second.empty() &&
                    std::find(definitions.begin(), definitions.end(), gloss->second) == definitions.end()) {
                    definitions.push_back(gloss->second);
                }
            }
        });
        const std::string exceptions = readWhole(folder / (suffix + ".exc"));
        forEachLine(exceptions, [&](std::string_view line) {
            const std::vector<std::string_view> parts = fields(line);
            // The first field is the inflected form and the rest are its bases: "geese goose"
            // files "goose" under "geese". Further lines for the same form add to its list.
            for (std::size_t field = 1; field < parts.size(); ++field) {
                part.exceptions[spaced(parts[0])].push_back(spaced(parts[field]));
            }
        });
    }
}

const std::vector<std::string>& WordNet::definitions(const std::string& lemma, PartOfSpeech pos) const {
    // Static, so that the reference returned for an unknown lemma stays valid after the call.
    static const std::vector<std::string> none;
    const Part& part = parts_[static_cast<std::size_t>(pos)];
    const auto found = part.definitions.find(lemma);
    return found == part.definitions.end() ? none : found->second;
}

std::vector<WordNet::Base> WordNet::bases(const std::string& word, PartOfSpeech pos) const {
    const Part& part = parts_[static_cast<std::size_t>(pos)];
    std::vector<Base> result;
    // Drops a candidate that is no lemma of this part of speech. The first route to a lemma wins,
    // so its label and regular flag stay when a later rule reaches it too.
    auto add = [&](std::string lemma, std::string_view label, bool regular) {
        if (part.definitions.contains(lemma) &&
            std::none_of(result.begin(), result.end(), [&](const Base& base) { return base.lemma == lemma; })) {
            result.push_back({std::move(lemma), std::string(label), regular});
        }
    };
    add(word, "", false);
    if (const auto found = part.exceptions.find(word); found != part.exceptions.end()) {
        for (const std::string& lemma : found->second) {
            // An exception line does not say which inflection it holds, so verbs get this general
            // label. For adjectives and adverbs the ending decides: "best" is a superlative,
            // "better" a comparative.
            std::string_view label = "past form";
            if (pos == PartOfSpeech::noun) {
                label = "plural";
            } else if (pos == PartOfSpeech::adjective || pos == PartOfSpeech::adverb) {
                label = word.ends_with("st") ? "superlative" : "comparative";
            }
            add(lemma, label, false);
        }
    }
    for (const Detachment& rule : detachments(pos)) {
        // The word must be longer than the ending, so something is always left to build on: "men"
        // is not cut by the rule for "men", while "firemen" becomes "fireman".
        if (word.size() > rule.ending.size() && word.ends_with(rule.ending)) {
            add(word.substr(0, word.size() - rule.ending.size()) + std::string(rule.replacement), rule.label, true);
        }
    }
    return result;
}

std::string_view WordNet::name(PartOfSpeech pos) {
    switch (pos) {
        case PartOfSpeech::noun:
            return "noun";
        case PartOfSpeech::verb:
            return "verb";
        case PartOfSpeech::adjective:
            return "adjective";
        case PartOfSpeech::adverb:
            return "adverb";
    }
    return "noun";
}

}  // namespace velk
