// The autocompleter as the user meets it: suggestions for the text before the caret after every key of
// real prose typed letter by letter (in Latin, and in Shavian through the Read Lexicon), some words typed
// with the misspellings people make; how soon suggestions come once a trie has landed; and the memory
// the two providers hold. Needs the generated trie files.
#include "Core/Services/BundleResourceLoader.hpp"
#include "Core/Services/PhysicalFootprint.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Core/Suggestions/UnifiedAutocompleteProvider.hpp"
#include "Platform/Foundation/SerialQueue.hpp"
#include "Platform/Foundation/Text.hpp"
#include "bench/ImperialGoodCompanionNeighbours.hpp"
#include "bench/Misspellings.hpp"
#include "bench/Timings.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace velk;

// The paragraphs of the GPL's preamble, each as its words separated by single spaces.
std::vector<std::vector<std::string>> preambleParagraphs() {
    std::ifstream in(VELK_TYPING_SAMPLE);
    std::vector<std::vector<std::string>> paragraphs(1);
    std::string line;
    bool inPreamble = false;
    while (std::getline(in, line)) {
        if (line.find("Preamble") != std::string::npos) {
            inPreamble = true;
            continue;
        }
        if (line.find("TERMS AND CONDITIONS") != std::string::npos) {
            break;
        }
        if (!inPreamble) {
            continue;
        }
        std::istringstream words(line);
        std::string word;
        bool any = false;
        while (words >> word) {
            paragraphs.back().push_back(word);
            any = true;
        }
        if (!any && !paragraphs.back().empty()) {
            paragraphs.emplace_back();
        }
    }
    if (paragraphs.back().empty()) {
        paragraphs.pop_back();
    }
    return paragraphs;
}

// Latin (lowercase) to Shavian, the first spelling the Read Lexicon gives for each word.
std::map<std::string, std::string> readLexicon() {
    std::ifstream in(std::string(VELK_READLEX_DIR) + "/readlex.dict");
    std::map<std::string, std::string> spellings;
    std::string latin, shavian;
    while (in >> latin >> shavian) {
        spellings.try_emplace(latin, shavian);
    }
    return spellings;
}

// A word split into the letters and apostrophes it starts with and the marks after them.
std::pair<std::string, std::string> splitTrailingMarks(const std::string& token) {
    std::size_t end = token.size();
    while (end > 0 && std::string_view(".,;:!?)\"").find(token[end - 1]) != std::string_view::npos) {
        --end;
    }
    return {token.substr(0, end), token.substr(end)};
}

// The text before the caret after every key of the paragraphs typed one after another. Each paragraph
// starts a new text, as a new line would in the client's window of surrounding text. Every third word
// that has a listed misspelling is typed misspelled.
std::vector<std::string> keystrokes(const std::vector<std::vector<std::string>>& paragraphs,
                                    const std::optional<std::map<std::string, std::string>>& spelling,
                                    const std::vector<Misspelling>& slips) {
    std::map<std::string, std::string> misspelled;
    for (const auto& slip : slips) {
        misspelled.try_emplace(slip.meant, slip.typed);
    }
    std::vector<std::string> befores;
    std::size_t eligible = 0;
    for (const auto& paragraph : paragraphs) {
        std::string text;
        for (const std::string& token : paragraph) {
            auto [word, marks] = splitTrailingMarks(token);
            if (spelling) {
                const auto found = spelling->find(text::lowercased(word));
                if (found == spelling->end()) {
                    continue;
                }
                word = found->second;
            }
            if (const auto slip = misspelled.find(word); slip != misspelled.end() && eligible++ % 3 == 0) {
                word = slip->second;
            }
            if (!text.empty()) {
                text += ' ';
                befores.push_back(text);
            }
            for (const std::string& letter : text::graphemes(word + marks)) {
                text += letter;
                befores.push_back(text);
            }
        }
    }
    return befores;
}

struct Loaded {
    std::shared_ptr<UnifiedAutocompleteProvider> shavian;
    std::shared_ptr<UnifiedAutocompleteProvider> latin;
    std::map<std::string, double> firstSuggestionsMilliseconds;  // after the trie landed
    std::int64_t footprintBefore = 0;
    std::int64_t footprintAfter = 0;
    std::string failure;
};

// Starts a provider and waits for its trie; then the time until the first request answers.
std::optional<double> startAndTimeFirstSuggestions(UnifiedAutocompleteProvider& provider, const std::string& before) {
    provider.initialize();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!provider.loadedTrie(provider.config().dictionaryName)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    const auto landed = std::chrono::steady_clock::now();
    while (provider.autocompleteSuggestions(before, KeyboardType::defaultType).empty()) {
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - landed).count();
}

const Loaded& loaded() {
    static const Loaded providers = [] {
        Loaded result;
        result.footprintBefore = PhysicalFootprint::current();
        result.shavian = UnifiedAutocompleteProvider::make(AutocompleteConfig::shavian("shavian-gb"),
                                                           imperialGoodCompanionNeighbours(), {}, {},
                                                           std::make_shared<SilentLogger>());
        result.latin = UnifiedAutocompleteProvider::latin(UserSettings::Dictionary::shavianBritish);
        for (auto& [provider, before] : {std::pair{result.shavian, "𐑞"}, std::pair{result.latin, "The"}}) {
            provider->setBigramReweightEnabled([] { return true; });
            const std::optional<double> first = startAndTimeFirstSuggestions(*provider, before);
            if (!first) {
                result.failure = provider->config().dictionaryName +
                                 " trie did not load (run scripts/setup to generate the word data)";
                return result;
            }
            result.firstSuggestionsMilliseconds[provider->config().dictionaryName] = *first;
            // The first request scheduled the next-word table; the typing is timed with it in place.
            UnifiedAutocompleteProvider::loadQueue().sync([] {});
        }
        result.footprintAfter = PhysicalFootprint::current();
        return result;
    }();
    return providers;
}

void typeTheSample(benchmark::State& state, bool shavian) {
    const Loaded& providers = loaded();
    if (!providers.failure.empty()) {
        state.SkipWithError(providers.failure.c_str());
        return;
    }
    static const std::vector<std::string> shavianKeys =
        keystrokes(preambleParagraphs(), readLexicon(), misspellings("shavian-misspellings.tsv"));
    static const std::vector<std::string> latinKeys =
        keystrokes(preambleParagraphs(), std::nullopt, misspellings("latin-misspellings.tsv"));
    const std::vector<std::string>& keys = shavian ? shavianKeys : latinKeys;
    if (keys.empty()) {
        state.SkipWithError("nothing to type: the typing sample or the Read Lexicon was not found");
        return;
    }
    UnifiedAutocompleteProvider& provider = shavian ? *providers.shavian : *providers.latin;
    Timings timings;
    std::size_t offered = 0;
    for (auto _ : state) {
        for (const std::string& before : keys) {
            timings.time([&] {
                const std::vector<AutocompleteSuggestion> suggestions =
                    provider.autocompleteSuggestions(before, KeyboardType::defaultType);
                offered += suggestions.size();
                benchmark::DoNotOptimize(suggestions);
            });
        }
    }
    const std::string& name = provider.config().dictionaryName;
    state.counters["keystrokes"] = static_cast<double>(keys.size());
    state.counters["median_ms"] = timings.percentile(0.5);
    state.counters["p99_ms"] = timings.percentile(0.99);
    state.counters["max_ms"] = timings.percentile(1.0);
    state.counters["offered_per_key"] =
        static_cast<double>(offered) / static_cast<double>(keys.size() * state.iterations());
    state.counters["next_word_table"] = BundleResourceLoader().url("bigram-" + name, "bin") ? 1 : 0;
    state.counters["first_after_landing_ms"] = providers.firstSuggestionsMilliseconds.at(name);
    state.counters["trie_MB"] =
        PhysicalFootprint::megabytes(static_cast<std::int64_t>(provider.loadedTrie(name)->memoryFootprint()));
    state.counters["both_providers_footprint_MB"] =
        PhysicalFootprint::megabytes(providers.footprintAfter - providers.footprintBefore);
}

void BM_ShavianSuggestionsPerKeystroke(benchmark::State& state) { typeTheSample(state, true); }
void BM_LatinSuggestionsPerKeystroke(benchmark::State& state) { typeTheSample(state, false); }

BENCHMARK(BM_ShavianSuggestionsPerKeystroke)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LatinSuggestionsPerKeystroke)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
