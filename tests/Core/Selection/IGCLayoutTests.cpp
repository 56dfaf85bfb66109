/*
 * Checks how a keyboard model is put together from a main Shavian layout and the numbers and
 * qwerty layers beside it. Definitions are loaded under a layer name and assembled into a model;
 * createLayout does both and also installs the layout's ligatures for typing. That installed table
 * is shared by the whole process, so each creation replaces what the previous one left. Layers are
 * compared by sorted names and by key outputs, and a missing definition is expected to end the
 * program.
 */
#include "Core/Selection/IGCLayout.hpp"

#include "Core/CustomLayouts/CustomLayoutLibraryFolder.hpp"
#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Selection/SelectedShavianLayout.hpp"
#include "Core/Typing/LigatureFormation.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TemporaryConfigHome.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velk {
namespace {

using Layout = UserSettings::KeyboardLayout;

// Each call makes a new recorder; the tests only need something to pass and do not read what was
// logged.
std::shared_ptr<testing::RecordingLogger> logger() { return std::make_shared<testing::RecordingLogger>(); }

KeyboardLayout builtIn(Layout layout) { return KeyboardDefinitionLoader::loadLayout(layout, nullptr, logger()); }

// The Latin layout has no ligatures, so it stands for a main layout without any.
KeyboardLayout latin() { return KeyboardDefinitionLoader::loadLatinLayout(nullptr, logger()); }

// Sorting a copy of the names keeps the comparisons independent of the order in which the model
// lists its layers.
std::vector<std::string> sortedLayerNames(const KeyboardLayoutModel& model) {
    auto names = model.layerNames();
    std::sort(names.begin(), names.end());
    return names;
}

// The outputs of a layer's keys row by row; spacers are named afresh at each load, outputs are not.
std::vector<std::vector<std::string>> outputs(const std::vector<KeyboardRow>& rows) {
    std::vector<std::vector<std::string>> all;
    for (const auto& row : rows) {
        // Each row gets its own list, even an empty one, so keys that moved to another row make
        // the comparison fail. The reference stays valid because the outer list grows only at the
        // next row.
        auto& texts = all.emplace_back();
        for (const auto& key : row.keys()) {
            texts.push_back(key.output());
        }
    }
    return all;
}

TEST(IGCLayout, AssemblesTheMainLayerBesideNumbersAndQwerty) {
    struct Case {
        std::string name;
        KeyboardLayout main;
    };
    // The layer name is independent of the layout: the Latin layout is assembled here under the
    // name custom.
    const Case cases[] = {{"igc", builtIn(Layout::igc)}, {"custom", latin()}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto definitions = KeyboardDefinitionLoader::loadDefinitions(test.main, test.name, nullptr, logger());
        const auto model = IGCLayout::assemble(definitions, test.name);

        auto expected = std::vector<std::string>{test.name, "numbers", "qwerty"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sortedLayerNames(model), expected);
        EXPECT_EQ(model.defaultLayerName, test.name);
        for (const auto& name : expected) {
            // This has to be an ASSERT, since the lines below dereference the layer.
            ASSERT_NE(model.layer(name), nullptr) << name;
            EXPECT_EQ(model.layer(name)->name(), name);
            EXPECT_EQ(outputs(model.layer(name)->rows()), outputs(definitions.keyboard(name)->rows())) << name;
            EXPECT_EQ(model.layer(name)->config(), definitions.keyboard(name)->effectiveConfig()) << name;
        }
        ASSERT_NE(model.defaultLayer(), nullptr);
        EXPECT_EQ(model.defaultLayer()->name(), test.name);
        // The model as a whole takes its configuration from the main layout, not from numbers or
        // qwerty.
        EXPECT_EQ(model.config, test.main.effectiveConfig());
    }
}

TEST(IGCLayout, CreatingALayoutInstallsItsLigaturesAndAnEmptyTableWithoutAny) {
    const auto igc = builtIn(Layout::igc);
    // Without ligatures in the built-in layout the comparisons below would show nothing, so this
    // is made sure of first.
    ASSERT_TRUE(igc.ligatures().has_value());
    ASSERT_FALSE(igc.ligatures()->empty());

    const auto withLigatures = IGCLayout::createLayout(igc, "igc", logger());
    EXPECT_EQ(withLigatures.ligatures, *igc.ligatures());
    EXPECT_EQ(LigatureFormation::installedLigatures(), *igc.ligatures());

    ASSERT_FALSE(latin().ligatures().has_value());
    // The order matters: the igc table is still installed at this point, so an empty table
    // afterwards shows that it was replaced. An absent table on the layout becomes an empty one in
    // the model.
    const auto without = IGCLayout::createLayout(latin(), "custom", logger());
    EXPECT_TRUE(without.ligatures.empty());
    EXPECT_TRUE(LigatureFormation::installedLigatures().empty());
    EXPECT_EQ(sortedLayerNames(without), (std::vector<std::string>{"custom", "numbers", "qwerty"}));
}

TEST(IGCLayout, ASelectionIsAssembledUnderItsChoicesLayerName) {
    // Nothing is saved to this library, so the custom choice named Gone finds no file in it.
    const testing::CustomLayoutLibraryFolder folder;
    struct Case {
        LayoutChoice choice;
        std::string layerName;
    };
    const Case cases[] = {
        {LayoutChoice::template_(Layout::velkDUVO), "duvo"},
        // A custom layout whose file is missing is typed through the fall-back under its own layer name.
        {LayoutChoice::custom("Gone"), "custom"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.layerName);
        const auto selected = SelectedShavianLayout::load(test.choice, nullptr, folder.library, logger());
        const auto model = IGCLayout::createLayout(selected, logger());

        auto expected = std::vector<std::string>{test.layerName, "numbers", "qwerty"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sortedLayerNames(model), expected);
        // The layer name comes from the choice even when the rows come from the fall-back.
        EXPECT_EQ(model.defaultLayerName, test.layerName);
        ASSERT_NE(model.defaultLayer(), nullptr);
        EXPECT_EQ(outputs(model.defaultLayer()->rows()), outputs(selected.keyboardLayout().rows()));
    }
}

TEST(IGCLayout, DefinitionsWithoutALayerStopTheProgram) {
    const auto main = builtIn(Layout::imperial);
    const auto complete = KeyboardDefinitionLoader::loadDefinitions(main, "imperial", nullptr, logger());
    // Declaring the item as std::string lets it be joined with the literals in the expected
    // message.
    for (const std::string missing : {"imperial", "numbers", "qwerty"}) {
        // Erasing from a copy leaves the complete set for the next round, so exactly one layer is
        // missing each time.
        auto definitions = complete;
        definitions.layouts.erase(missing);
        // The death test runs the call in a child process and matches its error output, so the
        // loop goes on after each stop.
        EXPECT_DEATH((void)IGCLayout::assemble(definitions, "imperial"),
                     "Could not find " + missing + " keyboard definition");
    }
    // The set is complete, but under the name imperial; asking it for custom must stop the program
    // just as an erased layer does.
    EXPECT_DEATH((void)IGCLayout::definition("custom", complete), "Could not find custom keyboard definition");
}

}  // namespace
}  // namespace velk
