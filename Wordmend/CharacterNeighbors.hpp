// A map from a typed character to related characters: the keys beside it, or the ligatures that typing on
// from it can form. Characters are grapheme clusters in UTF-8.
#pragma once

#include <map>
#include <set>
#include <string>

namespace velk {

using CharacterNeighbors = std::map<std::string, std::set<std::string>>;

}  // namespace velk
