// One key through the key engine and the client text context, from the key's release to the one edit
// sent, against an in-process client holding a page of Shavian text with the caret at its end. The host
// offers no caret word, so no suggestion work is in it.
#include "Core/Typing/LigatureFormation.hpp"
#include "Keyboard/KeyActionController.hpp"
#include "Keyboard/KeyClicks.hpp"
#include "Keyboard/KeyboardStateFixture.hpp"
#include "Server/ClientTextContext.hpp"
#include "Server/TestTextClient.hpp"
#include "bench/Timings.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

namespace velk {
namespace {

class QuietHost final : public TypingHost {
public:
    explicit QuietHost(TextInputContext*& document) : document_(document) {}
    TextInputContext& document() override { return *document_; }
    bool hasFullAccess() const override { return false; }
    std::optional<CaretWord> currentCaretWord() override { return std::nullopt; }
    bool mayCorrectWord() const override { return false; }
    void triggerAutocompleteUpdate() override {}
    void characterWasInserted() override {}
    void checkAutoShift() override {}
    void advanceToNextInputMode() override {}
    void hideKeyboard() override {}

private:
    TextInputContext*& document_;
};

std::string page() {
    const std::string words[] = {"\U00010450\U00010466\U0001045A\U00010464", "\U0001045E",
                                 "\U00010462\U00010473\U0001046F\U0001045B", "\U00010455\U00010467\U0001046F"};
    std::string text;
    while (text.size() < 8000) {
        for (const std::string& word : words) {
            text += word + " ";
        }
    }
    return text;
}

// Ado then the key: roar forms array, peep is a plain letter.
void oneKey(benchmark::State& state, const std::string& identifier) {
    testing::KeyboardStateFixture fixture;
    KeyClicks::setEngine(nullptr);
    LigatureFormation::configure(fixture.state.layout().ligatures);
    const std::optional<KeyModel> key = fixture.state.currentLayer().key(identifier);
    if (!key) {
        state.SkipWithError("The layout has no such key");
        return;
    }
    double now = 0;
    testing::TestTextClient client([&now] { return now; });
    const std::string text = page() + "\U00010469";
    TextInputContext* document = nullptr;
    QuietHost host(document);
    KeyActionController controller(
        std::shared_ptr<KeyboardState>(std::shared_ptr<void>(), &fixture.state), [&]() -> TypingHost* { return &host; },
        [&] { return document; });
    Timings timings;
    for (auto _ : state) {
        state.PauseTiming();
        client.setText(text);
        now += 0.05;
        state.ResumeTiming();
        timings.time([&] {
            ClientTextContext context(client, 256);
            document = &context;
            controller.handleRelease(*key, SwipeDownShiftRelease::none, false, now);
            context.send(false);
            document = nullptr;
        });
    }
    state.counters["median_ms"] = timings.percentile(0.5);
    state.counters["p99_ms"] = timings.percentile(0.99);
}

BENCHMARK_CAPTURE(oneKey, letter, std::string("\U00010450"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneKey, ligature, std::string("\U0001046E"))->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velk
