// bigram-builder: writes the next-word tables "bigram-<dictionary>.bin" of the Shavian and Latin
// dictionaries of both dialects, each over the very trie file it belongs to, and reads each back.
#include "BigramTableWriter.hpp"
#include "NextWordColumns.hpp"

#include "Platform/Foundation/Files.hpp"
#include "Wordmend/AutocompleteTrie.hpp"
#include "tools/trie-builder/LanguageModel.hpp"
#include "tools/trie-builder/ReadLexicon.hpp"

#include <exception>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace {

// 256 MiB, the size limit handed to `readFile` for a trie.
constexpr std::size_t largestTrie = 256 << 20;
// The `limit` of `NextWordColumns::build`: a column keeps at most 32 successors of those found
// among the searched words.
constexpr std::size_t successorsPerWord = 32;
// The words whose successors are searched for, and the words searched among, by probability.
constexpr std::size_t priorWords = 15000;
constexpr std::size_t successorWords = 1200;

const char* const usage =
    "usage: bigram-builder --language-model <file> --readlex <folder> --tries <folder> --output <folder>";

// Reads the arguments as pairs of flag and value; a flag given twice keeps its last value.
std::map<std::string, std::filesystem::path> arguments(int argc, char** argv) {
    std::map<std::string, std::filesystem::path> result;
    for (int index = 1; index + 1 < argc; index += 2) {
        result[argv[index]] = argv[index + 1];
    }
    for (const char* required : {"--language-model", "--readlex", "--tries", "--output"}) {
        // The program's name counts in `argc`, so complete pairs make it odd: four flags with
        // their values give 9. An even count means that a flag has no value.
        if (!result.contains(required) || argc % 2 == 0) {
            throw std::invalid_argument(usage);
        }
    }
    return result;
}

// Reads one script's trie for one dialect. The file is named by script alone, so both dialects
// read the same file and differ only in the `dialect` passed to `read`. The trie gets no resource
// loader, as its bytes are handed to it directly.
std::shared_ptr<const velk::AutocompleteTrie> trieOf(const std::filesystem::path& file, velk::Dialect dialect,
                                                     const std::string& script) {
    const std::optional<std::string> bytes = velk::files::readFile(file, largestTrie);
    if (!bytes) {
        throw std::runtime_error("no trie at " + file.string());
    }
    auto trie = std::make_shared<velk::AutocompleteTrie>(nullptr);
    trie->read(std::as_bytes(std::span(bytes->data(), bytes->size())), dialect, script);
    return trie;
}

}  // namespace

// Loads the language model and the lexicon once, then builds four tables, one for each script and
// dialect. An exception ends the run with status 1, and tables written before it stay in place.
int main(int argc, char** argv) {
    try {
        const std::map<std::string, std::filesystem::path> paths = arguments(argc, argv);
        const velk::LanguageModel model(paths.at("--language-model"));
        std::vector<velk::WordPair> pairs;
        // The pairs are kept in memory because each of the four tables goes through them again.
        model.forEachBigram(priorWords, successorWords,
                            [&](const std::string& first, const std::string& second, double probability) {
                                pairs.push_back({first, second, probability});
                            });
        std::unordered_map<std::string, double> unigrams;
        // `build` asks for the same word once per pair, so answers are cached, including the 0.0
        // for a word the model does not know. Such a word adds no weight to a prior.
        const velk::NextWordColumns::WordProbability probability = [&](const std::string& word) {
            const auto [found, added] = unigrams.try_emplace(word, 0.0);
            if (added) {
                found->second = model.probability({word}).value_or(0.0);
            }
            return found->second;
        };
        std::unordered_map<std::string, std::vector<std::string>> shavianSpellings;
        for (const velk::ReadLexiconEntry& entry : velk::ReadLexicon::read(paths.at("--readlex"))) {
            // The model's pairs are made of single words, so an entry of several Latin words could
            // not be looked up by one of them.
            if (entry.latinWords.size() == 1) {
                std::vector<std::string>& spellings = shavianSpellings[entry.latinWords.front()];
                // The lexicon can list a spelling more than once for a word; it is kept once, in
                // the order first met.
                if (std::find(spellings.begin(), spellings.end(), entry.shavian) == spellings.end()) {
                    spellings.push_back(entry.shavian);
                }
            }
        }

        for (const std::string script : {"shavian", "latin"}) {
            for (const auto& [dialect, code] :
                 {std::pair{velk::Dialect::gb, "gb"}, std::pair{velk::Dialect::us, "us"}}) {
                const std::shared_ptr<const velk::AutocompleteTrie> trie =
                    trieOf(paths.at("--tries") / (script + "-trie.bin"), dialect, script);
                // The model is lower case: a Latin word is its own spelling, or a name's ("i" is "I").
                const velk::NextWordColumns::Spellings spellings = [&](const std::string& word) {
                    if (script == "shavian") {
                        const auto found = shavianSpellings.find(word);
                        // A word without a Shavian spelling gives an empty list, and `build` then
                        // skips its pairs.
                        return found == shavianSpellings.end() ? std::vector<std::string>{} : found->second;
                    }
                    // A word the trie holds as written stays so, even if it is also a name. One
                    // that does not begin with a to z cannot be capitalised by the arithmetic
                    // below and is returned unchanged. Otherwise "london" becomes "London", and
                    // `build` drops it if the trie lacks that too.
                    if (trie->wordNodeIndex(word) || word.empty() || word.front() < 'a' || word.front() > 'z') {
                        return std::vector<std::string>{word};
                    }
                    std::string capitalised = word;
                    capitalised.front() = static_cast<char>(capitalised.front() - 'a' + 'A');
                    return std::vector<std::string>{capitalised};
                };
                const velk::BigramTableWriter::Columns columns =
                    velk::NextWordColumns::build(pairs, *trie, spellings, probability, successorsPerWord);
                const std::string bytes = velk::BigramTableWriter::write(columns);
                // Checked before writing, so a table that does not read back as expected throws
                // and never reaches the output folder. It needs the same trie that `build` used,
                // since node indices have meaning only within their own trie.
                velk::BigramTableWriter::check(bytes, columns, trie);
                const std::string name = "bigram-" + script + "-" + code + ".bin";
                velk::files::writeAtomically(paths.at("--output") / name, bytes);
                std::cout << name << ": " << columns.size() << " words with successors, " << bytes.size() << " bytes\n";
            }
        }
        return 0;
    } catch (const std::exception& error) {
        // Wrong arguments end here too, with the usage text as the message.
        std::cerr << "bigram-builder: " << error.what() << '\n';
        return 1;
    }
}
