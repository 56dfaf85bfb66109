// A key typed on the physical keyboard up to its key lit on the keyboard viewer, which must fit in one frame
// (16 ms): the viewer's model told of the key, and the event loop turned until the panel has painted the lit
// key on screen; beside it, the whole panel drawn afresh into an image. The real panel under Qt's offscreen
// platform, over the tests' viewer fixture.
#include "KeyboardViews/KeyButtonView.hpp"
#include "KeyboardViews/KeyboardFacesView.hpp"
#include "Platform/Desktop/ScreenPresenter.hpp"
#include "Windows/KeyboardViewerPanel.hpp"
#include "Windows/KeyboardViewerView.hpp"
#include "Windows/OnScreenKeyboardViewer.hpp"
#include "Windows/ViewerFixture.hpp"
#include "bench/Timings.hpp"
#include "support/OffscreenApplication.hpp"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QObject>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// The processor time of the calling thread, which a busy machine does not stretch as it stretches wall time.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Notes that the key's cap was painted.
class PaintSeen final : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) seen = true;
        return QObject::eventFilter(watched, event);
    }
};

KeyButtonView* capOf(const ShownViewer& shown, std::uint16_t keyCode) {
    const std::optional<KeyModel> key = shown.fixture.typing.keyMap().key(keyCode, false);
    for (KeyButtonView* cap : shown.panel->view().keyboard().findChildren<KeyButtonView*>()) {
        if (key && cap->button().key.identifier() == key->identifier()) return cap;
    }
    return nullptr;
}

void keyLit(benchmark::State& state, UserSettings::KeyboardLayout layout) {
    testing::offscreenApplication();
    ShownViewer shown(layout);
    if (shown.panel == nullptr || !shown.panel->isVisible()) {
        state.SkipWithError("the viewer's panel is not shown");
        return;
    }
    const std::uint16_t keys[] = {keyH, keyJ};
    PaintSeen painted[2];
    for (std::size_t i = 0; i < 2; ++i) {
        KeyButtonView* cap = capOf(shown, keys[i]);
        if (cap == nullptr) {
            state.SkipWithError("the viewer draws no cap for the key");
            return;
        }
        cap->installEventFilter(&painted[i]);
    }
    // Letters typed into a field that reports its text, so the letter a ligature may join is shown too: 𐑭,
    // which joins 𐑮 into 𐑸, and 𐑐, which joins nothing, in turn.
    const Keystroke typed[] = {{.isConsumed = true, .typed = "\U0001046D", .clientReportsText = true},
                               {.isConsumed = true, .typed = "\U00010450", .clientReportsText = true}};
    std::size_t next = 0;
    // The whole, from the key to its cap painted on screen, in wall time and in the main thread's processor
    // time (Qt's painter hands large fills to threads of its own); the model lighting the key; and the whole
    // panel drawn again into an image afterwards, as a screenshot would.
    Timings timings;
    Timings pressing;
    Timings grabbing;
    std::vector<double> working;
    int turns = 0;
    for (auto _ : state) {
        const std::size_t i = next++ % 2;
        painted[i].seen = false;
        const double started = threadMilliseconds();
        timings.time([&] {
            pressing.time([&] { shown.viewer->keyPressed(keys[i], false, typed[i]); });
            for (int turn = 0; turn < 100 && !painted[i].seen; ++turn, ++turns) QCoreApplication::processEvents();
        });
        working.push_back(threadMilliseconds() - started);
        if (!painted[i].seen) {
            state.SkipWithError("the lit key was not painted");
            return;
        }
        QImage image;
        grabbing.time([&] { image = shown.panel->grab().toImage(); });
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["median_ms"] = timings.percentile(0.5);
    state.counters["p99_ms"] = timings.percentile(0.99);
    std::ranges::sort(working);
    state.counters["main_thread_cpu_ms"] = working[working.size() / 2];
    state.counters["pressing_ms"] = pressing.percentile(0.5);
    state.counters["grab_ms"] = grabbing.percentile(0.5);
    state.counters["turns"] = benchmark::Counter(turns, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(keyLit, igc, UserSettings::KeyboardLayout::igc)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keyLit, imperial, UserSettings::KeyboardLayout::imperial)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk
