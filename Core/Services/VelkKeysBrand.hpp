// The product's name in Shavian letters.
#pragma once

#include <string_view>

namespace velk {

class VelkKeysBrand {
public:
    VelkKeysBrand() = delete;

    static constexpr std::string_view shavianWordmark = "·𐑝𐑧𐑤𐑒 𐑒𐑰𐑟";
};

}  // namespace velk
