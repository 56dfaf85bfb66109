/*
 * Checks the two kinds of layout choice, built-in templates and named custom layouts, for their
 * names, equality and hashes. The kind counts along with the payload, so the same text in both
 * kinds gives two different values.
 */
#include "Core/Settings/LayoutChoice.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace velk {
namespace {

using Layout = UserSettings::KeyboardLayout;

TEST(LayoutChoice, TemplatesNameTheirLayerAndDisplayNameInBuiltInOrder) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"igc", "Imperial Good Companion"}, {"imperial", "Velk Imperial"},
        {"velk-qwerty", "Velk QWERTY"},     {"duvo", "Velk DUVO"},
        {"2layer", "Velk 2-Layer"},
    };
    // Must stop the test on a mismatch, since the loop indexes templates() by the size of the
    // expected list.
    ASSERT_EQ(LayoutChoice::templates().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const LayoutChoice& choice = LayoutChoice::templates()[i];
        // The index ties templates() to allKeyboardLayouts and to the table above, so reordering
        // one of them alone fails here.
        EXPECT_EQ(choice, LayoutChoice::template_(UserSettings::allKeyboardLayouts[i]));
        EXPECT_EQ(choice.layerName(), expected[i].first);
        EXPECT_EQ(choice.displayName(), expected[i].second);
        EXPECT_FALSE(choice.isCustom());
    }
}

TEST(LayoutChoice, ACustomLayoutIsNamedByItsOwnNameOnTheCustomLayer) {
    const LayoutChoice choice = LayoutChoice::custom("My Shaw");
    EXPECT_TRUE(choice.isCustom());
    // The layer name does not carry the layout's own name; only displayName() does.
    EXPECT_EQ(choice.layerName(), "custom");
    EXPECT_EQ(choice.displayName(), "My Shaw");
}

TEST(LayoutChoice, EqualityAndHashingGoByCaseAndWholePayload) {
    const std::hash<LayoutChoice> hash;
    // A custom layout named after a template is still a custom layout.
    EXPECT_NE(LayoutChoice::custom("igc"), LayoutChoice::template_(Layout::igc));
    // Names are compared by case, so these are two layouts.
    EXPECT_NE(LayoutChoice::custom("Mine"), LayoutChoice::custom("mine"));
    EXPECT_NE(LayoutChoice::template_(Layout::igc), LayoutChoice::template_(Layout::imperial));
    EXPECT_EQ(LayoutChoice::custom("Mine"), LayoutChoice::custom("Mine"));
    EXPECT_EQ(hash(LayoutChoice::custom("Mine")), hash(LayoutChoice::custom("Mine")));
    // The case marker keeps a template and a custom layout of the same text apart.
    EXPECT_NE(hash(LayoutChoice::custom("igc")), hash(LayoutChoice::template_(Layout::igc)));

    // Three values go in and two remain: the repeated custom "igc" is dropped, and the template
    // igc is kept beside it.
    const std::unordered_set<LayoutChoice> set = {LayoutChoice::custom("igc"), LayoutChoice::template_(Layout::igc),
                                                  LayoutChoice::custom("igc")};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace velk
