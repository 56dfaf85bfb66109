/*
 * The switch in rawValue holds the stored texts, and both readers pass allMobileGeometries to the
 * raw-value helpers. A new enumerator therefore needs a case here as well as a place in that
 * array.
 */
#include "Core/Definitions/MobileGeometry.hpp"

#include "Core/Services/RawRepresentable.hpp"

namespace velk {

std::string_view rawValue(MobileGeometry geometry) {
    switch (geometry) {
        case MobileGeometry::velkQWERTY:
            return "velk-qwerty";
        case MobileGeometry::tenColumn:
            return "ten-column";
        case MobileGeometry::imperial:
            return "imperial";
    }
    // Reached only when the value matches no enumerator, for instance after a cast from a number.
    fatal("a mobile geometry outside its three cases");
}

std::optional<MobileGeometry> mobileGeometry(std::string_view text) {
    return caseWithRawValue(allMobileGeometries, text);
}

MobileGeometry decodeMobileGeometry(const json::Decoder& decoder) {
    return decodeRawValue(decoder, allMobileGeometries, "MobileGeometry");
}

}  // namespace velk
