#include "Core/Layouts/KeyboardLayout.hpp"

#include "Core/Layouts/LayoutResolver.hpp"

#include <utility>

namespace velk {

KeyboardLayout::KeyboardLayout(const LayoutGeometry& geometry, const KeyMapping& mapping)
    : config_{.dictionary = mapping.dictionary},
      alternatives_(mapping.alternatives),
      ligatures_(mapping.customizable.ligatures),
      rows_(LayoutResolver::rows(geometry, mapping)) {}

KeyboardConfig KeyboardLayout::effectiveConfig() const { return config_.merged(KeyboardConfig::defaults()); }

KeyLayerModel KeyboardLayout::keyLayer(std::string named) const { return {std::move(named), rows_, effectiveConfig()}; }

}  // namespace velk
