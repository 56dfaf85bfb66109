// When an edited custom layout reaches the library: only when the user saves, or after every accepted
// change (a layout made from a template is then stored the moment it is made).
#pragma once

namespace velk {

enum class LayoutSaving { onSave, eachChange };

}  // namespace velk
