/*
 * Maps each built-in layout to its page below one of two site roots, and opens addresses in the
 * desktop's browser after checking their scheme and host.
 */
#include "EditorViews/LayoutWebPages.hpp"

#include "Core/Services/Publisher.hpp"
#include "Platform/Foundation/Error.hpp"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace velk {

namespace {

// The site with the path below it, the two joined by exactly one "/".
[[nodiscard]] std::string below(std::string_view site, std::string_view path) {
    // Slashes are stripped from both sides before one is put back, so "site//" with "/page/" and
    // "site" with "page/" both give "site/page/".
    std::string address(site);
    while (address.ends_with('/')) {
        address.pop_back();
    }
    while (path.starts_with('/')) {
        path.remove_prefix(1);
    }
    return address + "/" + std::string(path);
}

}  // namespace

const LayoutWebPages& LayoutWebPages::shipped() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const LayoutWebPages pages{std::string(Publisher::website), std::string(shippedDocumentationSite)};
    return pages;
}

std::optional<std::string> LayoutWebPages::of(UserSettings::KeyboardLayout layout) const {
    using Layout = UserSettings::KeyboardLayout;
    // There is no default case, so compilers can warn when a new layout is not handled. A value
    // outside the enumeration falls through to fatal().
    switch (layout) {
        case Layout::igc:
            return below(makersWebsite, "keyboard-layouts/");
        case Layout::imperial:
            return below(documentationSite, "/velk_imperial_keyboard_layout/");
        case Layout::velkQWERTY:
            return below(documentationSite, "/velk_qwerty_keyboard_layout/");
        case Layout::velkDUVO:
            return below(documentationSite, "/velk_duvo_keyboard_layout/");
        case Layout::velk2Layer:
            // Callers must expect no page: the toolbar then leaves out its web button.
            return std::nullopt;
    }
    fatal("a built-in layout outside its cases");
}

bool LayoutWebPages::open(std::string_view address) {
    // Strict parsing rejects a malformed address where Qt's tolerant mode would try to correct it.
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
    const QString scheme = url.scheme();
    const bool isWeb =
        scheme.compare("https", Qt::CaseInsensitive) == 0 || scheme.compare("http", Qt::CaseInsensitive) == 0;
    // The scheme test turns away a file: address, and also a relative one, whose scheme is empty.
    if (!url.isValid() || !isWeb || url.host().isEmpty()) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

std::optional<std::string> webPage(UserSettings::KeyboardLayout layout) { return LayoutWebPages::shipped().of(layout); }

}  // namespace velk
