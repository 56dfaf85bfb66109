// One physical key the whole way: the keystroke handler, the word suggestions with the generated word
// lists, the key engine, the one edit sent to an in-process client holding a page of Shavian text, and the
// strip's re-reads after the key, with the viewer shown. A letter types on; a space corrects the
// misspelling before it.
#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Suggestions/AutoCorrectionRevert.hpp"
#include "Core/Suggestions/UnifiedAutocompleteProvider.hpp"
#include "Keyboard/KeyboardState.hpp"
#include "Keyboard/KeyboardStateFixture.hpp"
#include "Platform/Foundation/SerialQueue.hpp"
#include "Platform/Foundation/Timer.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Server/FakeCaretPopup.hpp"
#include "Server/KeystrokeHandler.hpp"
#include "Server/TestTextClient.hpp"
#include "Server/WordSuggestions.hpp"
#include "bench/Timings.hpp"
#include "support/MainQueueDriver.hpp"
#include "support/TemporaryDirectory.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

// A misspelling of "begin" that the word list corrects at a space, and the word meant.
const std::string begnI = "\U0001045A\U00010466\U0001045C\U0001046F\U00010466";
const std::string begin = "\U0001045A\U00010466\U0001045C\U00010466\U0001046F";

// A page of the word, so that the client holds far more than the context reads.
std::string page() {
    std::string text;
    while (text.size() < 8000) {
        text += begin + " ";
    }
    return text;
}

// The key with the code typed after the page and the text, on Velk Imperial.
void oneKeystroke(benchmark::State& state, std::uint16_t keyCode, const std::string& typedBefore) {
    testing::MainQueueDriver queue;
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder.path() / "defaults.json");
    const CustomLayoutLibrary library(folder.path() / "Layouts", defaults);
    const KeystrokeHandler handler(LayoutChoice::template_(UserSettings::KeyboardLayout::imperial), library);
    auto keyboardState = std::make_shared<KeyboardState>(
        handler.selected(), std::make_shared<testing::InMemoryUserDictionary>(), [&] { return queue.now(); });
    testing::FakeCaretPopup popup;
    WordSuggestions suggestions(handler, keyboardState, popup, defaults, Timer::scheduled, [&] { return queue.now(); });
    suggestions.setCorrectsWords(true);
    suggestions.setShown(true);
    UnifiedAutocompleteProvider::loadQueue().sync([] {});
    queue.runUntilIdle();

    testing::TestTextClient client([&] { return queue.now(); });
    const std::string text = page() + typedBefore;
    // The strip's re-reads and the take-back attempts, but not the spellings offered after a pause.
    const double untilLastReread =
        std::accumulate(WordSuggestions::rereadDelays.begin(), WordSuggestions::rereadDelays.end(), 0.0);
    Timings timings;
    for (auto _ : state) {
        state.PauseTiming();
        client.setText(text);
        // Long past the last key, and no correction remembered that the same word typed again would undo.
        queue.advance(2);
        AutoCorrectionRevert::recordRejection({}, {});
        AutoCorrectionRevert::reset();
        state.ResumeTiming();
        timings.time([&] {
            const Keystroke stroke = handler.handle(keyCode, false, 0, false, false, std::nullopt, suggestions, client);
            benchmark::DoNotOptimize(stroke);
            queue.advance(untilLastReread);
        });
    }
    if (client.document() == text) {
        state.SkipWithError("The key typed nothing");
    } else if (suggestions.offered().suggestions().empty()) {
        state.SkipWithError("The strip was not read again");
    }
    state.counters["median_ms"] = timings.percentile(0.5);
    state.counters["p99_ms"] = timings.percentile(0.99);
}

// Code 0 is the key of "a", which types a letter on Velk Imperial; code 49 is Space.
BENCHMARK_CAPTURE(oneKeystroke, letter, std::uint16_t{0}, std::string("\U00010450"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneKeystroke, correctingSpace, std::uint16_t{49}, begnI)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk
