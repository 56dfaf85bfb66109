// Opening a direction of the bilingual dictionary, finding a word's position, decoding one entry from the
// model through the offsets, and loading a next-word table, on the generated British files.
#include "Core/Dictionary/DictionaryDirection.hpp"
#include "Core/Dictionary/DictionaryEntry.hpp"
#include "Core/Dictionary/DictionaryIndexTable.hpp"
#include "Core/Dictionary/FlatJSONObjectFile.hpp"
#include "Core/Services/BundleResourceLoader.hpp"
#include "Core/Suggestions/BigramTable.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

// The paths of one direction's files, held only when all three were found.
struct DirectionFiles {
    std::filesystem::path index;
    std::filesystem::path model;
    std::filesystem::path offsets;
};

// One missing file gives none for the whole direction, so callers have a single case to test
// before they open anything.
std::optional<DirectionFiles> filesOf(DictionaryDirection direction) {
    const BundleResourceLoader resources;
    const auto index = resources.url(direction.indexResourceName("gb"), "bin");
    const auto model = resources.url(direction.modelResourceName("gb"), "json");
    const auto offsets = resources.url(direction.modelOffsetsResourceName("gb"), "bin");
    if (!index || !model || !offsets) {
        return std::nullopt;
    }
    return DirectionFiles{*index, *model, *offsets};
}

// Every 97th word of the index, so that lookups spread over the whole file.
std::vector<std::string> spreadWords(const DictionaryIndexTable& index) {
    std::vector<std::string> words;
    // An index of 200 words gives those at positions 0, 97 and 194.
    for (std::size_t position = 0; position < index.wordCount(); position += 97) {
        words.push_back(index[position]);
    }
    return words;
}

// Times making the index and the model together. Both are local to the loop body, so each
// iteration opens them anew and its time includes their destruction.
void opening(benchmark::State& state, DictionaryDirection direction) {
    const std::optional<DirectionFiles> files = filesOf(direction);
    if (!files) {
        state.SkipWithError("the dictionary files are not generated");
        // SkipWithError only marks the run as failed and does not leave the function; without the
        // return, the empty files would be dereferenced below.
        return;
    }
    for (auto _ : state) {
        const DictionaryIndexTable index(files->index, std::string(direction.entryKeyPrefix()));
        const FlatJSONObjectFile model(files->model, files->offsets);
        // The two sizes are read so that the compiler cannot treat the opened objects as unused.
        benchmark::DoNotOptimize(index.wordCount());
        benchmark::DoNotOptimize(model.data().size());
    }
    // The file sizes are read after the loop, outside the measured time, and are reported beside
    // it as counters.
    state.counters["index_bytes"] = static_cast<double>(std::filesystem::file_size(files->index));
    state.counters["model_bytes"] = static_cast<double>(std::filesystem::file_size(files->model));
    state.counters["offsets_bytes"] = static_cast<double>(std::filesystem::file_size(files->offsets));
}

// The index is opened and the words are collected before the loop, so the time is that of the
// position lookup alone.
void findingPositions(benchmark::State& state, DictionaryDirection direction) {
    const std::optional<DirectionFiles> files = filesOf(direction);
    if (!files) {
        state.SkipWithError("the dictionary files are not generated");
        return;
    }
    const DictionaryIndexTable index(files->index, std::string(direction.entryKeyPrefix()));
    const std::vector<std::string> words = spreadWords(index);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.position(words[next]));
        // The library chooses the number of iterations, so the words are taken in turn and start
        // again after the last: with three words, 0, 1, 2, 0.
        next = (next + 1) % words.size();
    }
}

// The keys are gathered before the loop, which leaves finding an entry's bytes in the model and
// decoding them as the timed work.
void decodingEntries(benchmark::State& state, DictionaryDirection direction) {
    const std::optional<DirectionFiles> files = filesOf(direction);
    if (!files) {
        state.SkipWithError("the dictionary files are not generated");
        return;
    }
    const DictionaryIndexTable index(files->index, std::string(direction.entryKeyPrefix()));
    const FlatJSONObjectFile model(files->model, files->offsets);
    std::vector<std::string> keys;
    for (const std::string& word : spreadWords(index)) {
        // The word was read from this same index, so its position is dereferenced without a test.
        // Only the first of its entry keys is kept, which makes one key per word.
        keys.push_back(index.entryKeys(*index.position(word)).front());
    }
    std::size_t next = 0;
    for (auto _ : state) {
        // The entry is decoded from its bytes in every iteration, even when the keys come round
        // again; nothing is kept from the turn before.
        const DictionaryEntry entry = DictionaryEntry::decode(*model.valueData(keys[next]));
        benchmark::DoNotOptimize(entry.forms.size());
        next = (next + 1) % keys.size();
    }
}

void loadingNextWords(benchmark::State& state, const std::string& script) {
    const BundleResourceLoader resources;
    const std::optional<std::filesystem::path> file = resources.url("bigram-" + script + "-gb", "bin");
    // For "latin" this asks for bigram-latin-gb.bin and latin-trie.bin. Both are looked for before
    // the trie is built, so that a missing one ends the run with a message.
    if (!file || !resources.url(script + "-trie", "bin")) {
        state.SkipWithError("the next-word tables are not generated");
        return;
    }
    // The trie is built once and shared with every load, so its building is not in the time. Its
    // dialect has to agree with the "-gb" in the table's name.
    auto trie = std::make_shared<AutocompleteTrie>(std::make_unique<BundleResourceLoader>());
    trie->build(script, Dialect::gb);
    for (auto _ : state) {
        // The name is passed without the "bigram-" that the file name above begins with.
        const BigramTable table = BigramTable::load(script + "-gb", trie);
        benchmark::DoNotOptimize(table.entries().size());
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(*file));
}

// The second argument names the case in the report, as in opening/english_to_shavian, and the
// third is passed on to the function.
BENCHMARK_CAPTURE(opening, english_to_shavian, DictionaryDirection::englishToShavian)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(opening, shavian_to_english, DictionaryDirection::shavianToEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(findingPositions, english_to_shavian, DictionaryDirection::englishToShavian)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(findingPositions, shavian_to_english, DictionaryDirection::shavianToEnglish)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decodingEntries, english_to_shavian, DictionaryDirection::englishToShavian)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decodingEntries, shavian_to_english, DictionaryDirection::shavianToEnglish)
    ->Unit(benchmark::kMicrosecond);
// The script is passed as a std::string because the captured value is bound to a const
// std::string& parameter.
BENCHMARK_CAPTURE(loadingNextWords, latin, std::string("latin"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadingNextWords, shavian, std::string("shavian"))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk
