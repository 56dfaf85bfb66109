// Ranked headword search of the bilingual dictionary over the generated British files, in both directions:
// every headword of a spread through the index typed letter by letter, each prefix searched as a search
// field would on each keystroke; and a one-letter query that widens to the index.
#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Dictionary/DictionaryLookup.hpp"
#include "Core/Selection/DefaultSettingsProvider.hpp"
#include "Core/Services/BundleResourceLoader.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "bench/Timings.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

constexpr int resultLimit = 20;
constexpr std::size_t spread = 311;

// The lookup is loaded once, with the settings the user has (British by default) and no custom layouts.
const std::shared_ptr<DictionaryLookup>& loadedLookup() {
    static UserDefaults defaults(std::filesystem::temp_directory_path() / "velk-dictionary-bench-defaults.json");
    static const std::shared_ptr<DictionaryLookup> lookup = [] {
        auto made = DictionaryLookup::make(
            std::make_shared<SilentLogger>(), std::make_shared<DefaultSettingsProvider>(),
            std::make_shared<BundleResourceLoader>(),
            CustomLayoutLibrary(std::filesystem::temp_directory_path() / "velk-dictionary-bench-layouts", defaults),
            {});
        (void)made->initialize();
        DictionaryLookup::loadQueue().sync([] {});
        return made;
    }();
    return lookup;
}

// Each prefix, by characters, of every `spread`th headword.
std::vector<std::string> typedPrefixes(const DictionaryLookup& lookup, DictionaryDirection direction) {
    std::vector<std::string> prefixes;
    lookup.forEachIndexedWord(direction, [&](std::size_t position, const std::string& word) {
        if (position % spread != 0) {
            return;
        }
        std::string typed;
        for (const std::string& character : text::graphemes(word)) {
            typed += character;
            prefixes.push_back(typed);
        }
    });
    return prefixes;
}

void headwordSearch(benchmark::State& state, DictionaryDirection direction) {
    const std::shared_ptr<DictionaryLookup>& lookup = loadedLookup();
    if (!lookup->isSearchable()) {
        state.SkipWithError("the dictionary or its tries are not generated");
        return;
    }
    const std::vector<std::string> queries = typedPrefixes(*lookup, direction);
    Timings timings;
    std::size_t found = 0;
    for (auto _ : state) {
        for (const std::string& query : queries) {
            std::vector<std::string> words;
            timings.time([&] { words = lookup->search(query, direction, resultLimit); });
            found += words.empty() ? 0 : 1;
            benchmark::DoNotOptimize(words);
        }
    }
    state.counters["queries"] = static_cast<double>(queries.size());
    state.counters["median_ms"] = timings.percentile(0.5);
    state.counters["p99_ms"] = timings.percentile(0.99);
    state.counters["max_ms"] = timings.percentile(1.0);
    state.counters["answered"] =
        static_cast<double>(found) / static_cast<double>(queries.size() * static_cast<std::size_t>(state.iterations()));
}

void EnglishHeadwordSearch(benchmark::State& state) { headwordSearch(state, DictionaryDirection::englishToShavian); }
void ShavianHeadwordSearch(benchmark::State& state) { headwordSearch(state, DictionaryDirection::shavianToEnglish); }

// "s" is a headword but no word of the trie, so with a limit of one it is the whole answer, which the thousands
// of headwords that begin with "s" must not be ranked to find.
void EnglishHeadwordOfNoTrieWord(benchmark::State& state) {
    const std::shared_ptr<DictionaryLookup>& lookup = loadedLookup();
    if (!lookup->isSearchable()) {
        state.SkipWithError("the dictionary or its tries are not generated");
        return;
    }
    Timings timings;
    for (auto _ : state) {
        std::vector<std::string> words;
        timings.time([&] { words = lookup->search("s", DictionaryDirection::englishToShavian, 1); });
        if (words != std::vector<std::string>{"s"}) {
            state.SkipWithError("\"s\" does not find itself");
            return;
        }
        benchmark::DoNotOptimize(words);
    }
    state.counters["median_ms"] = timings.percentile(0.5);
    state.counters["p99_ms"] = timings.percentile(0.99);
    state.counters["max_ms"] = timings.percentile(1.0);
}

BENCHMARK(EnglishHeadwordSearch)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ShavianHeadwordSearch)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(EnglishHeadwordOfNoTrieWord)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace velk
