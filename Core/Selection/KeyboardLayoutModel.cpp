/*
 * Stores the layers in a map keyed by name, and answers lookups and height questions from it. The
 * constructors do not check that the default name has a layer.
 */
#include "Core/Selection/KeyboardLayoutModel.hpp"

#include <algorithm>
#include <utility>

namespace velk {

KeyboardLayoutModel::KeyboardLayoutModel(Layers layers, std::string defaultLayerName, KeyboardConfig config,
                                         LigatureTable ligatures)
    : layers(std::move(layers)),
      defaultLayerName(std::move(defaultLayerName)),
      config(std::move(config)),
      ligatures(std::move(ligatures)) {}

KeyboardLayoutModel::KeyboardLayoutModel(KeyLayerModel unshifted, KeyLayerModel shifted, KeyboardConfig config,
                                         LigatureTable ligatures)
    : defaultLayerName("unshifted"), config(std::move(config)), ligatures(std::move(ligatures)) {
    layers.emplace("unshifted", std::move(unshifted));
    layers.emplace("shifted", std::move(shifted));
}

const KeyLayerModel* KeyboardLayoutModel::layer(std::string_view named) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto found = layers.find(named);
    return found == layers.end() ? nullptr : &found->second;
}

// Null when defaultLayerName matches no stored layer, so callers must test it.
const KeyLayerModel* KeyboardLayoutModel::defaultLayer() const { return layer(defaultLayerName); }

std::vector<std::string> KeyboardLayoutModel::layerNames() const {
    std::vector<std::string> names;
    names.reserve(layers.size());
    for (const auto& [name, layer] : layers) {
        names.push_back(name);
    }
    return names;
}

// Takes the maximum over the layers: bases of 10 and 11.5 give 11.5, whichever layer is shown.
double KeyboardLayoutModel::heightBasisWidthUnits(const KeyboardConditions& conditions) const {
    double largest = 0;
    for (const auto& [name, layer] : layers) {
        largest = std::max(largest, layer.heightBasisWidthUnits(conditions));
    }
    return largest;
}

}  // namespace velk
