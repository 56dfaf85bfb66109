// One key through the client text context, from the context made for the key to the one edit sent,
// against an in-process client holding a page of Shavian text with the caret at its end. The key
// engine's own work is not in it; its reads of the text before the caret are.
#include "Server/ClientPace.hpp"
#include "Server/ClientTextContext.hpp"
#include "Server/TestTextClient.hpp"
#include "bench/Timings.hpp"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace velk {
namespace {

using Key = std::function<void(ClientTextContext&)>;

// Words of two to six letters, every letter two UTF-16 units.
std::string page() {
    const std::string words[] = {"\U00010450\U00010466\U0001045A\U00010464", "\U0001045E",
                                 "\U00010462\U00010473\U0001046F\U0001045B", "\U00010455\U00010467\U0001046F",
                                 "\U0001046E\U00010467\U0001045B\U00010468\U00010464\U00010466"};
    std::string text;
    while (text.size() < 8000) {
        for (const std::string& word : words) {
            text += word + " ";
        }
    }
    return text;
}

// The reads a letter key makes (the ligature and spacing behaviours, the caret word) before its edit.
void readAsTheKeyEngineDoes(ClientTextContext& context) {
    for (int i = 0; i < 3; ++i) {
        benchmark::DoNotOptimize(context.documentContextBeforeInput());
    }
    benchmark::DoNotOptimize(context.selectedText());
}

void oneKey(benchmark::State& state, const Key& key) {
    double now = 0;
    testing::TestTextClient client([&now] { return now; });
    const std::string text = page();
    Timings timings;
    std::size_t keys = 0;
    for (auto _ : state) {
        if (keys++ % 100 == 0) {
            state.PauseTiming();
            client.setText(text);
            state.ResumeTiming();
        }
        // Far enough apart that the client counts as caught up, as a typist's keys are.
        now += 0.05;
        timings.time([&] {
            ClientTextContext context(client, 256);
            readAsTheKeyEngineDoes(context);
            key(context);
            context.send(false);
        });
    }
    state.counters["median_ms"] = timings.percentile(0.5);
    state.counters["p99_ms"] = timings.percentile(0.99);
}

const std::string letter = "\U00010452";
const std::string ligature = "\U00010478";

BENCHMARK_CAPTURE(oneKey, letter, Key([](ClientTextContext& c) { c.insertText(letter); }))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneKey, ligature, Key([](ClientTextContext& c) { c.replaceCharacterBeforeInput(ligature); }))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneKey, delete, Key([](ClientTextContext& c) { c.deleteBackward(); }))->Unit(benchmark::kMicrosecond);
// A word replaced by its correction, then the space.
BENCHMARK_CAPTURE(oneKey, correction, Key([](ClientTextContext& c) {
                      c.replaceCurrentWord("\U00010450\U00010466\U0001045A\U00010464");
                      c.insertText(" ");
                  }))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velk
