// Key slips of a Shavian typist for the benchmarks.
#pragma once

#include "Wordmend/CharacterNeighbors.hpp"
#include "Wordmend/LatinKeyboardAdjacency.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace velk {

// The Shavian letters of the Imperial Good Companion arrangement on the QWERTY letter keys, whose
// neighbours give the key slips of a Shavian typist.
inline CharacterNeighbors imperialGoodCompanionNeighbours() {
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"q", "𐑭"}, {"w", "𐑷"}, {"e", "𐑵"}, {"r", "𐑱"}, {"t", "𐑳"}, {"y", "𐑓"}, {"u", "𐑞"}, {"i", "𐑤"}, {"o", "𐑥"},
        {"p", "𐑒"}, {"a", "𐑪"}, {"s", "𐑨"}, {"d", "𐑦"}, {"f", "𐑩"}, {"g", "𐑧"}, {"h", "𐑐"}, {"j", "𐑯"}, {"k", "𐑑"},
        {"l", "𐑮"}, {"z", "𐑾"}, {"x", "𐑲"}, {"c", "𐑴"}, {"v", "𐑰"}, {"b", "𐑚"}, {"n", "𐑝"}, {"m", "𐑟"},
    };
    const auto letterOn = [&](const std::string& key) {
        return std::ranges::find(keys, key, &std::pair<std::string, std::string>::first)->second;
    };
    CharacterNeighbors neighbours;
    for (const auto& [key, neighbourKeys] : LatinKeyboardAdjacency::qwertyNeighbors()) {
        for (const std::string& neighbourKey : neighbourKeys) {
            neighbours[letterOn(key)].insert(letterOn(neighbourKey));
        }
    }
    return neighbours;
}

}  // namespace velk
