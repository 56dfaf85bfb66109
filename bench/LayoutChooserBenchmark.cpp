// The layout browser over a library of 200 custom layouts: opening the Layouts page (the library read
// again, the chooser built, shown and drawn), and a rename until the list shows the name in its new place.
#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "Editor/LayoutsNavigation.hpp"
#include "EditorViews/LayoutChooser.hpp"
#include "EditorViews/LayoutDetail.hpp"
#include "EditorViews/LayoutNameList.hpp"
#include "Timings.hpp"
#include "support/OffscreenApplication.hpp"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace velk {
namespace {

using Layout = UserSettings::KeyboardLayout;

constexpr int libraryLayouts = 200;

// 200 layouts over the five templates, named "Layout 1" to "Layout 200", so that names sort by number.
void fill(const CustomLayoutLibrary& library) {
    const auto logger = std::make_shared<SilentLogger>();
    for (int index = 1; index <= libraryLayouts; ++index) {
        const Layout from = UserSettings::allKeyboardLayouts[static_cast<std::size_t>(index) % 5];
        CustomLayout layout(KeyboardDefinitionLoader::loadTemplate(from, nullptr, logger));
        layout.displayName = "Layout " + std::to_string(index);
        static_cast<void>(library.save(layout, std::nullopt, CustomLayout::now()));
    }
}

const LayoutEditing editing{[](Layout) {}, [](const CustomLayoutLibrary::Entry&) {}};

void openingTheChooser(benchmark::State& state) {
    testing::offscreenApplication();
    const testing::CustomLayoutLibraryFolder folder;
    fill(folder.library);
    LayoutLibraryModel layouts(folder.library, LayoutSaving::eachChange);
    LayoutsNavigation navigation;
    navigation.setSize({1000, 640});
    Timings timings;
    for (auto _ : state) {
        timings.time([&] {
            layouts.refresh();
            LayoutChooser chooser(layouts, navigation, std::nullopt, editing, {});
            chooser.resize(1000, 640);
            chooser.show();
            QCoreApplication::processEvents();
            chooser.repaint();
            benchmark::DoNotOptimize(chooser.detail());
        });
        state.PauseTiming();
        navigation.setOpened(std::nullopt);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (layouts.entries().size() != libraryLayouts) {
        state.SkipWithError("The library did not hold its layouts");
    }
    state.counters["median_ms"] = timings.percentile(0.5);
    state.counters["p99_ms"] = timings.percentile(0.99);
}

// Renames the layout at the top of the list to a name that sorts last, and back, each time until the list
// shows it in its new place.
void renamingToTheSortedList(benchmark::State& state) {
    testing::offscreenApplication();
    const testing::CustomLayoutLibraryFolder folder;
    fill(folder.library);
    LayoutLibraryModel layouts(folder.library, LayoutSaving::eachChange);
    LayoutsNavigation navigation;
    navigation.setSize({1000, 640});
    LayoutChooser chooser(layouts, navigation, std::nullopt, editing, {});
    chooser.resize(1000, 640);
    chooser.show();
    QCoreApplication::processEvents();
    const auto lastRow = [&] { return chooser.list().rows().custom.back().name; };
    std::string from = "Layout 1";
    std::string to = "Layout 999";
    Timings timings;
    for (auto _ : state) {
        const auto& entries = layouts.entries();
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.name == from; });
        if (entry == entries.end()) {
            state.SkipWithError("The layout to rename is not listed");
            break;
        }
        const std::string expectedLast = to == "Layout 999" ? to : "Layout 200";
        timings.time([&] {
            layouts.rename(*entry, to);
            while (lastRow() != expectedLast) {
                QCoreApplication::processEvents();
            }
            chooser.list().repaint();
        });
        std::swap(from, to);
    }
    state.counters["median_ms"] = timings.percentile(0.5);
    state.counters["p99_ms"] = timings.percentile(0.99);
}

BENCHMARK(openingTheChooser)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(renamingToTheSortedList)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace velk
