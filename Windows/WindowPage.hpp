// One page of the utility window: its title, the view that shows it, whether the panel can be resized on it,
// the heading of its back bar, and what runs when the window leaves it.
#pragma once

#include <QSize>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace velk {

class PageContent;

struct WindowPage {
    // Makes the back bar's heading each time the back bar shows.
    using Heading = std::function<std::unique_ptr<QWidget>()>;

    // The panel's title while the page is shown.
    std::string title;
    // The page's view, kept by its page window for the whole process; two pages are the same page when
    // their contents are the same object.
    std::shared_ptr<PageContent> content;
    // None: the panel is not resizable on the page. Else it is, down to this content size.
    std::optional<QSize> minimumSize;
    // None: the window shows its tab bar. Else a back bar with this heading.
    Heading heading;
    // Runs when the window turns to another page and when the panel hides.
    std::function<void()> onLeave = [] {};

    // The page of that view, as every page of the application is made; needs the QApplication.
    [[nodiscard]] static WindowPage of(
        std::string title, std::unique_ptr<QWidget> view, std::optional<QSize> minimumSize = std::nullopt,
        Heading heading = {}, std::function<void()> onLeave = [] {});

    [[nodiscard]] bool isSamePage(const WindowPage& other) const { return content == other.content; }
};

}  // namespace velk
