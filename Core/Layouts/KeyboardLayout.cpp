/*
 * Resolves a mapping over a geometry into one shared keyboard and derives layer models from it.
 */
#include "Core/Layouts/KeyboardLayout.hpp"

#include "Core/Layouts/LayoutResolver.hpp"

#include <utility>

namespace velk {

// A ResolutionError thrown while the rows are built leaves before the object exists, so a finished
// layout never has a null keyboard_.
KeyboardLayout::KeyboardLayout(const LayoutGeometry& geometry, const KeyMapping& mapping)
    : keyboard_(std::make_shared<const Keyboard>(Keyboard{.config = {.dictionary = mapping.dictionary},
                                                          .alternatives = mapping.alternatives,
                                                          .ligatures = mapping.customizable.ligatures,
                                                          .rows = LayoutResolver::rows(geometry, mapping)})) {}

KeyboardConfig KeyboardLayout::effectiveConfig() const { return config().merged(KeyboardConfig::defaults()); }

KeyLayerModel KeyboardLayout::keyLayer(std::string named) const {
    return {std::move(named), rows(), effectiveConfig()};
}

}  // namespace velk
