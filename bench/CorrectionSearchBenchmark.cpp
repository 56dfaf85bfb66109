// The ranked correction search on misspelled words, timed word by word on one thread, and hunspell's
// suggestions for the same Latin words in the same run. Needs the generated trie files.
#include "Core/Services/BundleResourceLoader.hpp"
#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/CorrectionSearch.hpp"
#include "Wordmend/Dialect.hpp"
#include "Wordmend/LatinKeyboardAdjacency.hpp"
#include "Wordmend/LatinSpellingCorrectionRules.hpp"
#include "Wordmend/SpellingCorrectionRules.hpp"
#include "Wordmend/SpellingTuning.hpp"
#include "bench/ImperialGoodCompanionNeighbours.hpp"
#include "bench/Misspellings.hpp"
#include "bench/Timings.hpp"

#include <benchmark/benchmark.h>
#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace velk;

constexpr int maxResults = 5;

// Loaded once for the whole run; none, with the reason, when the file cannot be loaded.
struct LoadedTrie {
    std::unique_ptr<AutocompleteTrie> trie;
    std::string failure;
};

const LoadedTrie& loadedTrie(const std::string& script) {
    static std::vector<std::pair<std::string, LoadedTrie>> loaded;
    for (const auto& [name, trie] : loaded) {
        if (name == script) {
            return trie;
        }
    }
    LoadedTrie result{std::make_unique<AutocompleteTrie>(std::make_unique<BundleResourceLoader>()), {}};
    try {
        result.trie->build(script, Dialect::gb);
    } catch (const std::exception& error) {
        result.failure = script + " trie: " + error.what() + " (run scripts/setup to generate the word data)";
    }
    return loaded.emplace_back(script, std::move(result)).second;
}

struct Search {
    const std::vector<SpellingCorrectionRule>& rules;
    double lengthPenaltyExponent;
    CharacterNeighbors adjacency;
};

// Whether the word meant is among the first corrections offered.
bool offers(const std::vector<SpellingCorrection>& corrections, const std::string& meant) {
    return std::ranges::find(corrections, meant, &SpellingCorrection::word) != corrections.end();
}

// The median and 99th percentile per word, and the share of words whose meant word was offered.
void report(benchmark::State& state, Timings& timings, std::size_t offered, std::size_t searched,
            const std::string& prefix) {
    state.counters[prefix + "median_ms"] = timings.percentile(0.5);
    state.counters[prefix + "p99_ms"] = timings.percentile(0.99);
    state.counters[prefix + "offered"] = static_cast<double>(offered) / static_cast<double>(searched);
}

// Searches every word once, timing each; gives how many were offered the word meant.
std::size_t searchAll(const CorrectionSearch& searcher, const std::vector<Misspelling>& words, const Search& search,
                      Timings& timings) {
    std::size_t offered = 0;
    for (const Misspelling& word : words) {
        LookupResult result;
        timings.time([&] {
            result = searcher.lookUp(word.typed, search.rules, search.lengthPenaltyExponent, search.adjacency, {},
                                     maxResults, {}, {}, {});
        });
        offered += offers(result.corrections, word.meant) ? 1 : 0;
        benchmark::DoNotOptimize(result);
    }
    return offered;
}

// Times the search alone on every word of the list, as often as the benchmark iterates.
void timeSearches(benchmark::State& state, const std::string& script, const Search& search, std::string_view file) {
    const LoadedTrie& loaded = loadedTrie(script);
    if (!loaded.trie->isBuilt()) {
        state.SkipWithError(loaded.failure.c_str());
        return;
    }
    const CorrectionSearch searcher(*loaded.trie);
    const std::vector<Misspelling> words = misspellings(file);
    Timings timings;
    std::size_t offered = 0;
    for (auto _ : state) {
        offered += searchAll(searcher, words, search, timings);
    }
    state.counters["words"] = static_cast<double>(words.size());
    report(state, timings, offered, words.size() * state.iterations(), "");
}

void ShavianCorrectionSearch(benchmark::State& state) {
    timeSearches(state, "shavian",
                 {SpellingCorrectionRules::directedRules(), SpellingTuning::shavianLengthPenaltyExponent,
                  imperialGoodCompanionNeighbours()},
                 "shavian-misspellings.tsv");
}

// The Latin search alone, for quick measurements without hunspell's minute.
void LatinCorrectionSearch(benchmark::State& state) {
    timeSearches(state, "latin",
                 {LatinSpellingCorrectionRules::directedRules(), SpellingTuning::latinLengthPenaltyExponent,
                  LatinKeyboardAdjacency::qwertyNeighbors()},
                 "latin-misspellings.tsv");
}

// Both go through the same words in the same run, each in a pass of its own so that neither works in
// what the other left in the caches.
void LatinCorrectionSearchAgainstHunspell(benchmark::State& state) {
    const LoadedTrie& loaded = loadedTrie("latin");
    if (!loaded.trie->isBuilt()) {
        state.SkipWithError(loaded.failure.c_str());
        return;
    }
    const CorrectionSearch searcher(*loaded.trie);
    const Search search{LatinSpellingCorrectionRules::directedRules(), SpellingTuning::latinLengthPenaltyExponent,
                        LatinKeyboardAdjacency::qwertyNeighbors()};
    Hunspell hunspell("/usr/share/hunspell/en_GB.aff", "/usr/share/hunspell/en_GB.dic");
    const std::vector<Misspelling> words = misspellings("latin-misspellings.tsv");
    Timings ours;
    Timings theirs;
    std::size_t offeredByUs = 0;
    std::size_t offeredByHunspell = 0;
    for (auto _ : state) {
        offeredByUs += searchAll(searcher, words, search, ours);
        for (const Misspelling& word : words) {
            std::vector<std::string> suggested;
            theirs.time([&] { suggested = hunspell.suggest(word.typed); });
            const auto firstSuggestions = suggested | std::views::take(maxResults);
            offeredByHunspell += std::ranges::find(firstSuggestions, word.meant) != firstSuggestions.end() ? 1 : 0;
            benchmark::DoNotOptimize(suggested);
        }
    }
    const std::size_t searched = words.size() * state.iterations();
    state.counters["words"] = static_cast<double>(words.size());
    state.counters["median_ratio"] = theirs.percentile(0.5) / ours.percentile(0.5);
    report(state, ours, offeredByUs, searched, "");
    report(state, theirs, offeredByHunspell, searched, "hunspell_");
}

}  // namespace

BENCHMARK(ShavianCorrectionSearch)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LatinCorrectionSearch)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LatinCorrectionSearchAgainstHunspell)->Unit(benchmark::kMillisecond)->Iterations(1);
