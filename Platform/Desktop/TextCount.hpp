// How a client counts the positions in the text it reports around its caret and in the deletions it is
// sent. GTK counts characters (code points), Qt UTF-16 units: the two differ for every character outside
// the Basic Multilingual Plane, so for every Shavian letter.
#pragma once

namespace velk {

enum class TextCount { codePoints, utf16Units };

}  // namespace velk
