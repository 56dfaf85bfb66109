// An X11 display of the test's own: Xvfb on a display number it picks itself.
#pragma once

#include "support/ChildProgram.hpp"

#include <string>

namespace velk::testing {

class VirtualDisplay {
public:
    // As DISPLAY names it, ":N".
    [[nodiscard]] std::string name() const { return ":" + server_.firstLine(); }

private:
    ChildProgram server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"}};
};

}  // namespace velk::testing
