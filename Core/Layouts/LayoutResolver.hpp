// Lays a key mapping out over a geometry: one list of rows for a layer that serves every keyboard size,
// each row and key carrying the size condition under which it shows.
#pragma once

#include "Core/Definitions/CustomizableMapping.hpp"
#include "Core/Definitions/KeyMapping.hpp"
#include "Core/Definitions/KeyboardSize.hpp"
#include "Core/Definitions/LayoutGeometry.hpp"
#include "Core/Definitions/LayoutResolutionError.hpp"
#include "Core/Keys/KeyboardRow.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

class LayoutResolver {
public:
    LayoutResolver() = delete;

    // Why a mapping does not lay out over its geometry.
    using ResolutionError = LayoutResolutionError;

    // One element taken from input sequence number `sequence` when sequences are interleaved.
    template <class Element>
    struct Member {
        std::size_t sequence;
        Element element;
    };

    // The rows of the layer: the mapping validated against the geometry, then the variants' rows merged
    // where they hold the same US keyboard row, and their keys where they place the same token. Throws
    // ResolutionError for the first fault; a geometry without variants gives no rows.
    [[nodiscard]] static std::vector<KeyboardRow> rows(const LayoutGeometry& geometry, const KeyMapping& mapping);

    // Two overrides that share a size must not bind the same token, in their tap faces or in their slide
    // faces. Throws overridesOverlap with the first such token of the first such pair.
    static void checkOverlap(const std::vector<CustomizableMapping::Override>& overrides);
};

}  // namespace velk
