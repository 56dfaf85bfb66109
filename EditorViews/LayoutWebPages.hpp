// The web pages that explain the built-in layouts, below the publisher's website and the site that
// documents the layouts, and opening them in the user's web browser.
#pragma once

#include "Core/Settings/UserSettings.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace velk {

struct LayoutWebPages {
    // Absolute web addresses of site roots.
    std::string makersWebsite;
    std::string documentationSite;

    // The documentation site the program ships with.
    static constexpr std::string_view shippedDocumentationSite = "https://layouts.tarvo.io";
    // The publisher's website and the shipped documentation site.
    [[nodiscard]] static const LayoutWebPages& shipped();

    // The page of the layout, ending in "/"; none for a layout without one.
    [[nodiscard]] std::optional<std::string> of(UserSettings::KeyboardLayout layout) const;

    // Hands an http or https address to the desktop's web browser, never to a shell; anything else is
    // refused. Whether the address was handed on.
    static bool open(std::string_view address);
};

// The page of a built-in layout on the shipped sites.
[[nodiscard]] std::optional<std::string> webPage(UserSettings::KeyboardLayout layout);

}  // namespace velk
