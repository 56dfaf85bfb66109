// A keyboard of layers between which the special keys switch, with the appearance and ligatures of its
// main layout.
#pragma once

#include "Core/Definitions/KeyboardConfig.hpp"
#include "Core/Keys/KeyLayerModel.hpp"
#include "Core/Typing/LigatureFormation.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

class KeyboardConditions;

// A value that its holder replaces whole when the layout changes.
struct KeyboardLayoutModel {
    using Layers = std::map<std::string, KeyLayerModel, std::less<>>;

    KeyboardLayoutModel(Layers layers, std::string defaultLayerName, KeyboardConfig config, LigatureTable ligatures);
    // Two layers stored under "unshifted" and "shifted", the first shown first.
    KeyboardLayoutModel(KeyLayerModel unshifted, KeyLayerModel shifted, KeyboardConfig config, LigatureTable ligatures);

    Layers layers;
    std::string defaultLayerName;
    // The main layout's effective configuration.
    KeyboardConfig config;
    // The main layout's ligatures; empty when it has none.
    LigatureTable ligatures;

    // The layer stored under the name; null when there is none. It lives as long as this model.
    [[nodiscard]] const KeyLayerModel* layer(std::string_view named) const;
    [[nodiscard]] const KeyLayerModel* defaultLayer() const;
    // In no particular order that callers may rely on.
    [[nodiscard]] std::vector<std::string> layerNames() const;
    // The largest height basis of any layer, so that switching layers never changes the keyboard's height;
    // 0 without layers.
    [[nodiscard]] double heightBasisWidthUnits(const KeyboardConditions& conditions) const;
};

}  // namespace velk
