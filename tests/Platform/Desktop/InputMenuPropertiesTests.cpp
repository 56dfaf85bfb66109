/*
 * Turns a sample menu into an IBus property list and checks each property against a table in the
 * same order. The sample has radio items, a toggle, a command and two separators, so each item
 * kind is mapped at least once, with a checked and a disabled item among them.
 */
#include "Platform/Desktop/InputMenuProperties.hpp"

#include <gtest/gtest.h>
#include <ibus.h>

#include <string>

namespace velk {
namespace {

TEST(InputMenuProperties, EachItemBecomesAPropertyOfItsKindAndStates) {
    using Kind = InputMenuItem::Kind;
    const InputMenu menu{
        {Kind::radio, "layout-igc", "Imperial Good Companion", true, true},
        {Kind::radio, "layout-mine", "Mine (couldn’t load)", false, false},
        {Kind::separator, "", "", false, true},
        {Kind::toggle, "viewer", "Show Keyboard Viewer", false, true},
        {Kind::separator, "", "", false, true},
        {Kind::command, "settings", "Settings…", false, true},
    };
    struct Expected {
        std::string key;
        IBusPropType type;
        std::string label;
        IBusPropState state;
        bool sensitive;
    };
    // Separators have an empty key in the menu but get distinct ones here, numbered among the
    // separators and not by position: the third item is separator-1 and the fifth separator-2.
    const Expected expected[] = {
        {"layout-igc", PROP_TYPE_RADIO, "Imperial Good Companion", PROP_STATE_CHECKED, true},
        {"layout-mine", PROP_TYPE_RADIO, "Mine (couldn’t load)", PROP_STATE_UNCHECKED, false},
        {"separator-1", PROP_TYPE_SEPARATOR, "", PROP_STATE_UNCHECKED, true},
        {"viewer", PROP_TYPE_TOGGLE, "Show Keyboard Viewer", PROP_STATE_UNCHECKED, true},
        {"separator-2", PROP_TYPE_SEPARATOR, "", PROP_STATE_UNCHECKED, true},
        {"settings", PROP_TYPE_NORMAL, "Settings…", PROP_STATE_UNCHECKED, true},
    };
    // The new list has a floating reference; sinking it makes this test the owner, which the unref
    // at the end balances.
    IBusPropList* list = g_object_ref_sink(inputMenuProperties(menu));
    for (guint i = 0; i < std::size(expected); ++i) {
        IBusProperty* property = ibus_prop_list_get(list, i);
        // The getters below need a property, so a list that is too short ends the test here.
        ASSERT_NE(property, nullptr) << i;
        const Expected& e = expected[i];
        EXPECT_EQ(ibus_property_get_key(property), e.key) << i;
        EXPECT_EQ(ibus_property_get_prop_type(property), e.type) << e.key;
        EXPECT_EQ(ibus_text_get_text(ibus_property_get_label(property)), e.label) << e.key;
        EXPECT_EQ(ibus_property_get_state(property), e.state) << e.key;
        EXPECT_EQ(ibus_property_get_sensitive(property) != FALSE, e.sensitive) << e.key;
        EXPECT_TRUE(ibus_property_get_visible(property)) << e.key;
    }
    // IBus gives null past the last property, which shows that the list has no extra entries.
    EXPECT_EQ(ibus_prop_list_get(list, std::size(expected)), nullptr);
    g_object_unref(list);
}

}  // namespace
}  // namespace velk
