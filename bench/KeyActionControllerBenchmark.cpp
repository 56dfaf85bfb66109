// One key through the key engine and the client text context, from the key's release to the one edit
// sent, against an in-process client holding a page of Shavian text with the caret at its end. For a
// letter the host offers no caret word, so no suggestion work is in it; a space after a misspelt word
// reads the caret word from the real Shavian trie and applies its automatic correction. The second needs
// the generated word data (VELK_RESOURCES naming its folder).
#include "Core/Suggestions/AutoCorrectionRevert.hpp"
#include "Core/Typing/BackspaceUndo.hpp"
#include "Core/Typing/LigatureFormation.hpp"
#include "Core/Typing/PunctuationSpacing.hpp"
#include "Keyboard/KeyActionController.hpp"
#include "Keyboard/KeyClicks.hpp"
#include "Keyboard/KeyboardStateFixture.hpp"
#include "Server/ClientTextContext.hpp"
#include "Server/TestTextClient.hpp"
#include "bench/Misspellings.hpp"
#include "bench/Timings.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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

// A host that lets every word be corrected and reads the caret word from the Shavian provider, as the word
// suggestions do.
class CorrectingHost final : public TypingHost {
public:
    CorrectingHost(TextInputContext*& document, KeyboardAutocompleteProvider& provider)
        : document_(document), provider_(provider) {}
    TextInputContext& document() override { return *document_; }
    bool hasFullAccess() const override { return false; }
    std::optional<CaretWord> currentCaretWord() override { return provider_.caretWordFor(*document_); }
    bool mayCorrectWord() const override { return true; }
    void wordWasCorrected(const AppliedCorrection&) override { ++corrections; }
    void triggerAutocompleteUpdate() override {}
    void characterWasInserted() override {}
    void checkAutoShift() override {}
    void advanceToNextInputMode() override {}
    void hideKeyboard() override {}

    std::size_t corrections = 0;

private:
    TextInputContext*& document_;
    KeyboardAutocompleteProvider& provider_;
};

// The provider of the layer typed on, once its trie has landed; none when it does not within 30 s.
KeyboardAutocompleteProvider* loadedProvider(const KeyboardState& keyboard) {
    keyboard.startAutocompleteLoading();
    const std::optional<std::string> dictionary = keyboard.typingDictionary();
    KeyboardAutocompleteProvider* provider = keyboard.autocompleteProvider(dictionary);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (provider != nullptr && !provider->loadedTrie(dictionary.value_or(std::string()))) {
        if (std::chrono::steady_clock::now() > deadline) {
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return provider;
}

// The typing memories a correction leaves, so that every run corrects afresh.
void forgetCorrections() {
    AutoCorrectionRevert::reset();
    BackspaceUndo::resetState();
    PunctuationSpacing::resetState();
}

// The page, then one of the Shavian misspellings that the provider corrects automatically, then space.
void spaceCorrecting(benchmark::State& state) {
    testing::KeyboardStateFixture fixture;
    KeyClicks::setEngine(nullptr);
    auto keyboard =
        std::make_shared<KeyboardState>(fixture.selected(UserSettings::KeyboardLayout::igc), fixture.userDictionary);
    LigatureFormation::configure(keyboard->layout().ligatures);
    const std::optional<KeyModel> space = keyboard->currentLayer().key("space");
    KeyboardAutocompleteProvider* provider = loadedProvider(*keyboard);
    if (!space || provider == nullptr) {
        state.SkipWithError("No space key, or the Shavian trie did not load (set VELK_RESOURCES to the word data)");
        return;
    }
    double now = 0;
    testing::TestTextClient client([&now] { return now; });
    TextInputContext* document = nullptr;
    CorrectingHost host(document, *provider);
    KeyActionController controller(
        keyboard, [&]() -> TypingHost* { return &host; }, [&] { return document; });
    const auto releaseSpace = [&] {
        ClientTextContext context(client, 256);
        document = &context;
        controller.handleRelease(*space, SwipeDownShiftRelease::none, false, now);
        context.send(false);
        document = nullptr;
    };
    const auto setUp = [&](const std::string& text) {
        forgetCorrections();
        client.setText(text);
        now += 0.05;
    };
    // Only the slips that the provider corrects at a space are timed.
    std::vector<std::string> texts;
    for (const Misspelling& slip : misspellings("shavian-misspellings.tsv")) {
        const std::size_t before = host.corrections;
        setUp(page() + slip.typed);
        releaseSpace();
        if (host.corrections > before) {
            texts.push_back(page() + slip.typed);
        }
    }
    if (texts.empty()) {
        state.SkipWithError("No misspelling was corrected");
        return;
    }
    Timings timings;
    std::size_t next = 0;
    host.corrections = 0;
    for (auto _ : state) {
        state.PauseTiming();
        setUp(texts[next++ % texts.size()]);
        state.ResumeTiming();
        timings.time(releaseSpace);
    }
    state.counters["median_ms"] = timings.percentile(0.5);
    state.counters["p99_ms"] = timings.percentile(0.99);
    state.counters["corrected_words"] = static_cast<double>(texts.size());
    state.counters["corrected_share"] = static_cast<double>(host.corrections) / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(oneKey, letter, std::string("\U00010450"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneKey, ligature, std::string("\U0001046E"))->Unit(benchmark::kMicrosecond);
BENCHMARK(spaceCorrecting)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velk
