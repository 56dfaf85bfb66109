// A key typed on the physical keyboard up to its key lit on the keyboard viewer, which must fit in one frame
// (16 ms): the viewer's model told of the key, the view following it on the next turn of the event loop, and
// the panel painted again. The real panel under Qt's offscreen platform, over the tests' viewer fixture.
#include "Platform/Desktop/ScreenPresenter.hpp"
#include "Windows/KeyboardViewerPanel.hpp"
#include "Windows/KeyboardViewerView.hpp"
#include "Windows/OnScreenKeyboardViewer.hpp"
#include "Windows/ViewerFixture.hpp"
#include "bench/Timings.hpp"
#include "support/OffscreenApplication.hpp"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>

namespace velk {
namespace {

// Mac virtual key codes of H and J, typed in turn so that every run lights another key.
constexpr std::uint16_t keyH = 4;
constexpr std::uint16_t keyJ = 38;

struct ShownViewer {
    explicit ShownViewer(UserSettings::KeyboardLayout layout) : fixture(layout) {
        fixture.defaults.set("keyboardViewerShown", true);
        viewer.emplace(
            fixture.model, fixture.suggestions, fixture.defaults,
            [this](OnScreenKeyboardViewer& shown) {
                auto made = std::make_unique<KeyboardViewerPanel>(shown, fixture.defaults, presenter);
                panel = made.get();
                return made;
            },
            [] { return true; }, Timer::scheduled, [] { return ModifierFlags{0}; });
        viewer->followSelectedInputSource();
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    testing::ViewerFixture fixture;
    ScreenPresenter presenter;
    KeyboardViewerPanel* panel = nullptr;
    std::optional<OnScreenKeyboardViewer> viewer;
};

void keyLit(benchmark::State& state, UserSettings::KeyboardLayout layout) {
    testing::offscreenApplication();
    ShownViewer shown(layout);
    if (shown.panel == nullptr || !shown.panel->isVisible()) {
        state.SkipWithError("the viewer's panel is not shown");
        return;
    }
    // A letter typed into a field that reports its text, so the letter a ligature may join is shown too.
    const Keystroke typed{.isConsumed = true, .typed = "\U00010450", .clientReportsText = true};
    std::size_t next = 0;
    // The whole, and its steps: the model lighting the key, the view following it on the next turn of the
    // event loop (with the paint that turn posts), and the panel's image drawn afresh.
    Timings timings;
    Timings pressing;
    Timings following;
    Timings painting;
    for (auto _ : state) {
        const std::uint16_t key = next++ % 2 == 0 ? keyH : keyJ;
        QImage image;
        timings.time([&] {
            pressing.time([&] { shown.viewer->keyPressed(key, false, typed); });
            following.time([&] { QCoreApplication::processEvents(); });
            painting.time([&] { image = shown.panel->grab().toImage(); });
        });
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["median_ms"] = timings.percentile(0.5);
    state.counters["p99_ms"] = timings.percentile(0.99);
    state.counters["pressing_ms"] = pressing.percentile(0.5);
    state.counters["following_ms"] = following.percentile(0.5);
    state.counters["painting_ms"] = painting.percentile(0.5);
}

BENCHMARK_CAPTURE(keyLit, igc, UserSettings::KeyboardLayout::igc)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keyLit, imperial, UserSettings::KeyboardLayout::imperial)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk
