// How the editor names the touch keyboards' row arrangements, by how many keys wide they are: "10 key",
// "10 ½ key" and "12 key".
#pragma once

#include "Core/Definitions/MobileGeometry.hpp"

#include <string_view>

namespace velk {

class MobileGeometryName {
public:
    MobileGeometryName() = delete;

    [[nodiscard]] static std::string_view of(MobileGeometry geometry);
};

}  // namespace velk
