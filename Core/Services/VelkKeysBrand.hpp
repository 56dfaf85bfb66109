// The product's name in Shavian letters.
#pragma once

#include <string_view>

namespace velk {

struct VelkKeysBrand {
    static constexpr std::string_view shavianWordmark = "·𐑝𐑧𐑤𐑒 𐑒𐑰𐑟";
};

}  // namespace velk
