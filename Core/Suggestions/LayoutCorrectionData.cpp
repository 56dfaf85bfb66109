/*
 * Derives the three tables once, at construction, and stores them; a changed layer or ligature
 * table needs a new object.
 */
#include "Core/Suggestions/LayoutCorrectionData.hpp"

#include "Core/Keys/KeyLayerModel.hpp"

namespace velk {

LayoutCorrectionData::LayoutCorrectionData(const KeyLayerModel& layer, const LigatureTable& ligatures)
    : adjacencyNeighbors(layer.horizontalNeighborMap()),
      layoutRules(layer.shiftLayerRules(ligatures)),
      reachableLigatures(LigatureFormation::reachableLigatures(ligatures)) {}

}  // namespace velk
