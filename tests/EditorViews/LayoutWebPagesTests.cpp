/*
 * Checks which web page each keyboard layout has, how its address is built from two site
 * addresses, and which addresses may be passed on to the desktop. The first two tests only compare
 * strings. The last one calls open with a DesktopStandIn in place and then reads the record of
 * what reached it.
 */
#include "EditorViews/LayoutWebPages.hpp"

#include "EditorViews/DesktopStandIn.hpp"
#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>
#include <QUrl>

#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using Layout = UserSettings::KeyboardLayout;

TEST(LayoutWebPages, FourBuiltInLayoutsHaveAPageBelowTheShippedSites) {
    const std::vector<std::pair<Layout, std::optional<std::string>>> pages = {
        {Layout::igc, "https://tarvo.io/keyboard-layouts/"},
        {Layout::imperial, "https://layouts.tarvo.io/velk_imperial_keyboard_layout/"},
        {Layout::velkQWERTY, "https://layouts.tarvo.io/velk_qwerty_keyboard_layout/"},
        {Layout::velkDUVO, "https://layouts.tarvo.io/velk_duvo_keyboard_layout/"},
        {Layout::velk2Layer, std::nullopt},
    };
    for (const auto& [layout, page] : pages) {
        EXPECT_EQ(webPage(layout), page) << rawValue(layout);
        if (page) {
            // StrictMode makes QUrl reject a malformed address instead of repairing it, as its
            // default mode would.
            EXPECT_TRUE(QUrl(QString::fromStdString(*page), QUrl::StrictMode).isValid()) << *page;
        }
    }
}

TEST(LayoutWebPages, PagesFollowTheirSite) {
    // One site ends in a slash and the other does not, yet both pages must have exactly one slash
    // at the join.
    const LayoutWebPages moved{"https://example.org/maker/", "https://docs.example.org"};
    EXPECT_EQ(moved.of(Layout::igc), "https://example.org/maker/keyboard-layouts/");
    EXPECT_EQ(moved.of(Layout::velkDUVO), "https://docs.example.org/velk_duvo_keyboard_layout/");
}

TEST(LayoutWebPages, OnlyWebAddressesReachTheDesktop) {
    testing::offscreenApplication();
    testing::DesktopStandIn desktop;
    EXPECT_TRUE(LayoutWebPages::open(*webPage(Layout::imperial)));
    EXPECT_TRUE(LayoutWebPages::open("http://tarvo.io/keyboard-layouts/"));
    // Some have a scheme other than http or https; the rest have no host, no scheme, a space in
    // the host or a command in front.
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://tarvo.io/", "mailto:a@tarvo.io", "data:text/html,hi",
          "https://", "tarvo.io/keyboard-layouts/", "", "https://ta rvo.io/", "; xdg-open https://tarvo.io"}) {
        EXPECT_FALSE(LayoutWebPages::open(refused)) << refused;
    }
    // Comparing the whole list checks the order too, and that no refused address left an entry.
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{"https://layouts.tarvo.io/velk_imperial_keyboard_layout/",
                                                        "http://tarvo.io/keyboard-layouts/"}));
}

}  // namespace
}  // namespace velk
