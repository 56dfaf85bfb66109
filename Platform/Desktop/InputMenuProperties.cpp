/*
 * Builds one IBus property for each menu item, in menu order, carrying over its key, label,
 * sensitivity and check state; nothing is kept between calls, so a changed menu needs a new list.
 */
#include "Platform/Desktop/InputMenuProperties.hpp"

#include <ibus.h>

#include <string>

namespace velk {
namespace {

IBusPropType propertyType(InputMenuItem::Kind kind) {
    switch (kind) {
        case InputMenuItem::Kind::radio:
            return PROP_TYPE_RADIO;
        case InputMenuItem::Kind::toggle:
            return PROP_TYPE_TOGGLE;
        case InputMenuItem::Kind::command:
            return PROP_TYPE_NORMAL;
        case InputMenuItem::Kind::separator:
            return PROP_TYPE_SEPARATOR;
    }
    // With no default label above, a compiler can warn about a kind left out; this return covers
    // values outside the enumeration.
    return PROP_TYPE_NORMAL;
}

}  // namespace

IBusPropList* inputMenuProperties(const InputMenu& menu) {
    IBusPropList* list = ibus_prop_list_new();
    std::size_t separators = 0;
    for (const InputMenuItem& item : menu) {
        // Only separators without a key advance the count: separators keyed "", "x" and "" become
        // separator-1, x and separator-2.
        const std::string key = item.kind == InputMenuItem::Kind::separator && item.key.empty()
                                    ? "separator-" + std::to_string(++separators)
                                    : item.key;
        // The label text and the property start as floating references that the property and the
        // list take over, so neither is released here.
        IBusProperty* property = ibus_property_new(
            key.c_str(), propertyType(item.kind), ibus_text_new_from_string(item.label.c_str()), nullptr, nullptr,
            item.sensitive, TRUE, item.checked ? PROP_STATE_CHECKED : PROP_STATE_UNCHECKED, nullptr);
        ibus_prop_list_append(list, property);
    }
    return list;
}

}  // namespace velk
