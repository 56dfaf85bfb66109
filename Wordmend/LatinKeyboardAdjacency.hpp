// Which keys neighbour each lowercase letter on a QWERTY keyboard, for the Latin key-slip corrections.
#pragma once

#include "Wordmend/CharacterNeighbors.hpp"

namespace velk {

class LatinKeyboardAdjacency {
public:
    LatinKeyboardAdjacency() = delete;

    // Symmetric: when b neighbours a, a neighbours b. Only lowercase letters have entries.
    [[nodiscard]] static const CharacterNeighbors& qwertyNeighbors();
};

}  // namespace velk
