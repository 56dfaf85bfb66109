// What plays a key click: asked for one of the click sounds by its number.
#pragma once

#include <cstdint>

namespace velk {

class KeyClickEngine {
public:
    virtual ~KeyClickEngine() = default;

    virtual void play(std::uint32_t sound) = 0;
};

}  // namespace velk
