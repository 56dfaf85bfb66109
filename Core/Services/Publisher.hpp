// The publisher's name, website and copyright line, as the about page shows them.
#pragma once

#include <string_view>

namespace velk {

class Publisher {
public:
    Publisher() = delete;

    static constexpr std::string_view name = "Tarvo";
    static constexpr std::string_view website = "https://tarvo.io";
    static constexpr std::string_view copyright = "© 2026 Tarvo";
};

}  // namespace velk
