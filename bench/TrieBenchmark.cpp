// Loading the word tries and completing prefixes, with the memory a loaded trie holds against its file size.
#include "Core/Services/BundleResourceLoader.hpp"
#include "Wordmend/AutocompleteTrie.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

// Times building a trie from scratch on each pass, and asking a trie built before the clock starts
// for its suggestions. Both benchmarks first look for the script's trie file and skip with an
// error when it is absent. The captures at the end pair each body with a script, and with either a
// dialect or a list of prefixes.
std::unique_ptr<AutocompleteTrie> loadedTrie(const std::string& script, Dialect dialect) {
    auto trie = std::make_unique<AutocompleteTrie>(std::make_unique<BundleResourceLoader>());
    trie->build(script, dialect);
    return trie;
}

void loading(benchmark::State& state, const std::string& script, Dialect dialect) {
    const std::optional<std::filesystem::path> file = BundleResourceLoader().url(script + "-trie", "bin");
    // The return matters as well as the skip: the file size is read through this optional after
    // the loop, and here it is empty.
    if (!file) {
        state.SkipWithError("the trie files are not generated");
        return;
    }
    std::size_t memory = 0;
    for (auto _ : state) {
        // The trie dies at the end of each pass, so the time covers freeing it as well as building
        // it, and this loop never holds two at once.
        const std::unique_ptr<AutocompleteTrie> trie = loadedTrie(script, dialect);
        memory = trie->memoryFootprint();
        benchmark::DoNotOptimize(trie.get());
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(*file));
    state.counters["memory_bytes"] = static_cast<double>(memory);
}

// Prefixes of one to four letters of common and rarer words, so that both busy and quiet nodes are reached.
void completing(benchmark::State& state, const std::string& script, const std::vector<std::string>& prefixes) {
    if (!BundleResourceLoader().url(script + "-trie", "bin")) {
        state.SkipWithError("the trie files are not generated");
        return;
    }
    const std::unique_ptr<AutocompleteTrie> trie = loadedTrie(script, Dialect::gb);
    for (auto _ : state) {
        for (const std::string& prefix : prefixes) {
            benchmark::DoNotOptimize(trie->suggestions(prefix));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * prefixes.size()));
    // The rate divides the prefixes by the measured time and the inversion turns that into seconds
    // per prefix. With 8 prefixes, 1000 iterations and 0.4 s, 8000 / 0.4 is 20000 a second, shown
    // as 50 microseconds each.
    state.counters["per_prefix"] = benchmark::Counter(static_cast<double>(state.iterations() * prefixes.size()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

const std::vector<std::string> shavianPrefixes = {
    "\U0001045E",                                // 𐑞
    "\U00010452\U00010473",                      // 𐑒𐑳
    "\U00010455\U00010467\U0001046F",            // 𐑕𐑧𐑯
    "\U00010468\U00010464",                      // 𐑨𐑤
    "\U00010450\U00010466\U0001045A\U00010464",  // 𐑐𐑦𐑚𐑤
    "\u00B7\U00010464\U00010473",                // ·𐑤𐑳
    "\U0001046E\U00010467\U0001045B",            // 𐑮𐑧𐑛
    "\U00010462\U00010473\U0001046F\U0001045B",  // 𐑢𐑳𐑯𐑛
};
const std::vector<std::string> latinPrefixes = {"t", "th", "col", "Lon", "wond", "it\u2019", "inter", "qu"};

BENCHMARK_CAPTURE(loading, shavian_gb, std::string("shavian"), Dialect::gb)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loading, shavian_us, std::string("shavian"), Dialect::us)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loading, latin_gb, std::string("latin"), Dialect::gb)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(completing, shavian, std::string("shavian"), shavianPrefixes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(completing, latin, std::string("latin"), latinPrefixes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velk
