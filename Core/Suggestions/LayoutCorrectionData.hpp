// What the corrector learns from the layout in use: which keys stand side by side, which unshifted letters
// stand for shifted ones, and which ligatures typing on from a letter can form.
#pragma once

#include "Core/Typing/LigatureFormation.hpp"
#include "Wordmend/CharacterNeighbors.hpp"
#include "Wordmend/SpellingCorrectionRule.hpp"

#include <vector>

namespace velk {

class KeyLayerModel;

struct LayoutCorrectionData {
    CharacterNeighbors adjacencyNeighbors;
    std::vector<SpellingCorrectionRule> layoutRules;
    CharacterNeighbors reachableLigatures;

    LayoutCorrectionData(const KeyLayerModel& layer, const LigatureTable& ligatures);
};

}  // namespace velk
