// A window's place on the test display, as xdotool reports it.
#pragma once

#include "support/RealSessionTools.hpp"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

namespace velk::testing {

// `right` and `bottom` are the first positions past the window: x 10 with width 100 covers 10 to
// 109, and `right` gives 110.
struct WindowFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    [[nodiscard]] int right() const { return x + width; }
    [[nodiscard]] int bottom() const { return y + height; }

    // None when xdotool knows no such window.
    [[nodiscard]] static std::optional<WindowFrame> of(const std::string& window) {
        // With --shell, xdotool prints NAME=value lines, which the loop below takes in whatever
        // order they come.
        const std::optional<std::string> shell = outputOf({"xdotool", "getwindowgeometry", "--shell", window});
        if (!shell) return std::nullopt;
        WindowFrame frame;
        std::istringstream lines(*shell);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t equals = line.find('=');
            if (equals == std::string::npos) continue;
            const std::string name = line.substr(0, equals);
            // Reads from just after the sign, so "X=120" gives 120. A value without digits gives
            // 0, and a field that is not reported keeps its initial 0.
            const int value = std::atoi(line.c_str() + equals + 1);
            if (name == "X") frame.x = value;
            if (name == "Y") frame.y = value;
            if (name == "WIDTH") frame.width = value;
            if (name == "HEIGHT") frame.height = value;
        }
        return frame;
    }
};

}  // namespace velk::testing
