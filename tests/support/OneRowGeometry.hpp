// A geometry of one row of two keys, "q" and "w", at every size: the least a keyboard mapping needs.
#pragma once

#include "Core/Definitions/LayoutGeometry.hpp"
#include "Platform/Foundation/Json.hpp"

namespace velk::testing {

inline const LayoutGeometry& oneRowGeometry() {
    static const json::Value value =
        json::parse(R"({"variants": [{"sizes": ["compact", "mid-size", "full-size"], "rows": [["q", "w"]]}]})");
    static const LayoutGeometry geometry = LayoutGeometry::decode(json::Decoder(value));
    return geometry;
}

}  // namespace velk::testing
