// The enlarged character a held key will type, shown over the key.
#pragma once

#include "Core/Appearance/Rect.hpp"
#include "Core/Definitions/KeyBinding.hpp"

#include <string>

namespace velk {

struct CharacterPreview {
    std::string ownerKeyIdentifier;
    KeyBinding binding;
    Rect keyFrame;

    bool operator==(const CharacterPreview&) const = default;
};

}  // namespace velk
