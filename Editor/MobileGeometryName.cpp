/*
 * Maps each geometry to a string literal, so the returned view stays valid for the whole run; a
 * value outside the enumeration is fatal.
 */
#include "Editor/MobileGeometryName.hpp"

#include "Platform/Foundation/Error.hpp"

namespace velk {

std::string_view MobileGeometryName::of(MobileGeometry geometry) {
    switch (geometry) {
        case MobileGeometry::velkQWERTY:
            return "10 key";
        case MobileGeometry::tenColumn:
            return "10 \u00BD key";
        case MobileGeometry::imperial:
            return "12 key";
    }
    fatal("a mobile geometry outside its three cases");
}

}  // namespace velk
