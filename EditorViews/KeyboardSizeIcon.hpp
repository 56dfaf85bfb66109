// The device picture that stands for a keyboard size: a phone, a small iPad upright, a full-size iPad on its
// side, drawn in one colour.
#pragma once

#include "Core/Definitions/KeyboardSize.hpp"

#include <QColor>
#include <QIcon>

#include <string_view>

namespace velk {

class KeyboardSizeIcon {
public:
    KeyboardSizeIcon() = delete;

    [[nodiscard]] static std::string_view symbolName(KeyboardSize size);
    [[nodiscard]] static double pointSize(KeyboardSize size);
    // The picture at its size, sharp on screens of one and two pixels per point.
    [[nodiscard]] static QIcon icon(KeyboardSize size, const QColor& color);
};

}  // namespace velk
