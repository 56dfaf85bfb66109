// The layout editor under Qt's offscreen platform: opening it on a stored copy of a built-in layout (the
// editing session, every view of the screen and the first layout pass), and one glyph typed into the
// focused key up to the keyboard laid out and painted again with it.
#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Editor/HardwareKeyboard.hpp"
#include "Editor/LayoutEditorOpening.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "EditorViews/CustomLayoutEditorView.hpp"
#include "bench/Timings.hpp"
#include "support/OffscreenApplication.hpp"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

#include <memory>
#include <string>

namespace velk {
namespace {

using Layout = UserSettings::KeyboardLayout;

struct Editing {
    testing::CustomLayoutLibraryFolder folder;
    LayoutLibraryModel model{folder.library, LayoutSaving::eachChange};
    std::shared_ptr<HardwareKeyboard> hardware = std::make_shared<HardwareKeyboard>(true);

    [[nodiscard]] std::unique_ptr<CustomLayoutEditorView> open(const CustomLayoutEditor& editor) {
        auto view = std::make_unique<CustomLayoutEditorView>(
            editor, model, std::nullopt, std::make_shared<LayoutEditorOpening>(false), hardware, [](Layout) {},
            [](const CustomLayout&) {}, CustomLayoutEditorView::Environment{});
        view->resize(780, 700);
        view->show();
        QCoreApplication::processEvents();
        return view;
    }
};

void openEditor(benchmark::State& state, Layout layout) {
    testing::offscreenApplication();
    Editing editing;
    const auto editor = editing.model.create(layout, nullptr);
    Timings timings;
    for (auto _ : state) {
        std::unique_ptr<CustomLayoutEditorView> view;
        timings.time([&] { view = editing.open(editor); });
        benchmark::DoNotOptimize(view.get());
        state.PauseTiming();
        view.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = timings.percentile(0.5);
    state.counters["p99_ms"] = timings.percentile(0.99);
}

// Alternates two glyphs so that every run changes the key; each is stored at once, as the editor does.
void typeGlyph(benchmark::State& state) {
    testing::offscreenApplication();
    Editing editing;
    const auto view = editing.open(editing.model.create(Layout::velkQWERTY, nullptr));
    view->binding().apply(
        [](LayoutEditingSession& session) { session.tap(LayoutEditingSession::FocusTarget::key("q")); });
    QCoreApplication::processEvents();
    const std::string glyphs[] = {"\U0001046B", "\U00010469"};
    std::size_t next = 0;
    // The whole, and its steps: the session's typing (with its commit and store), the views following the
    // session, and the next turn of the event loop, which lays the keyboard out afresh and paints it.
    Timings timings;
    Timings typing;
    Timings following;
    Timings redrawing;
    for (auto _ : state) {
        const std::string& glyph = glyphs[next++ % 2];
        timings.time([&] {
            LayoutEditingSession changed = view->session();
            typing.time([&] { changed.type(glyph); });
            following.time([&] { view->binding().write(std::move(changed)); });
            redrawing.time([&] { QCoreApplication::processEvents(); });
        });
    }
    state.counters["median_ms"] = timings.percentile(0.5);
    state.counters["p99_ms"] = timings.percentile(0.99);
    state.counters["typing_ms"] = typing.percentile(0.5);
    state.counters["following_ms"] = following.percentile(0.5);
    state.counters["redrawing_ms"] = redrawing.percentile(0.5);
}

BENCHMARK_CAPTURE(openEditor, igc, Layout::igc)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openEditor, duvo, Layout::velkDUVO)->Unit(benchmark::kMillisecond);
BENCHMARK(typeGlyph)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk
