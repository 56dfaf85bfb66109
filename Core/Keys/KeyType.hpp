#pragma once

namespace velk {

enum class KeyType {
    character,  // types a glyph of the layout
    special,    // a named function key, or a spacer
    space,      // the space bar
};

}  // namespace velk
