// Building the editor's ligature list for a layout of sixty ligatures and laying it out, which must fit in
// one frame (16 ms).
#include "Core/CustomLayouts/CustomLayoutEditor.hpp"
#include "Editor/LayoutEditingSessionFixture.hpp"
#include "EditorViews/LigatureListView.hpp"
#include "Platform/Foundation/Text.hpp"
#include "support/OffscreenApplication.hpp"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

namespace velk {
namespace {

constexpr std::size_t ruleCount = 60;

// The Imperial Good Companion with letter pairs added until it forms sixty ligatures, each into a glyph of
// its own.
LayoutEditingSession sessionWithSixtyLigatures() {
    auto editor = CustomLayoutEditor::copying(testing::shippedTemplate(testing::Layout::igc), std::nullopt);
    std::size_t rules = ligatureRules(editor.layout().customizable).size();
    char32_t glyph = 0;
    for (char32_t first = 0; first < 48 && rules < ruleCount; ++first) {
        for (char32_t second = 0; second < 48 && rules < ruleCount; ++second) {
            const LigatureRule rule{text::utf8(U'\U00010450' + first), text::utf8(U'\U00010450' + second),
                                    text::utf8(U'\u2460' + glyph)};
            try {
                editor.addLigatureRule(rule);
                ++rules;
                ++glyph;
            } catch (const LayoutMappingError&) {
            }
        }
    }
    return {std::move(editor), KeyboardSize::fullSize, std::nullopt, [] { return false; }};
}

void LigatureListOfSixtyRules(benchmark::State& state) {
    testing::offscreenApplication();
    LayoutEditingSession session = sessionWithSixtyLigatures();
    if (session.ligatureRows().size() != ruleCount) {
        state.SkipWithError("the layout does not take sixty ligatures");
        return;
    }
    const SessionBinding binding{[&]() -> const LayoutEditingSession& { return session; },
                                 [&](LayoutEditingSession changed) { session = std::move(changed); }};
    for (auto _ : state) {
        LigatureListView list(binding, 12, {20, 10}, true, {}, 30);
        list.setAttribute(Qt::WA_DontShowOnScreen);
        list.resize(700, 500);
        list.show();
        benchmark::DoNotOptimize(list.focusAnchors());
    }
    state.counters["rows"] = static_cast<double>(session.ligatureRows().size());
}
BENCHMARK(LigatureListOfSixtyRules)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk
