/*
 * Wraps the view in a new content object, so pages from separate calls are never the same page,
 * while copies of one page share its content and still match.
 */
#include "Windows/WindowPage.hpp"

#include "Windows/PageContent.hpp"

#include <utility>

namespace velk {

WindowPage WindowPage::of(std::string title, std::unique_ptr<QWidget> view, std::optional<QSize> minimumSize,
                          Heading heading, std::function<void()> onLeave) {
    return {.title = std::move(title),
            .content = std::make_shared<PageContent>(std::move(view)),
            .minimumSize = minimumSize,
            .heading = std::move(heading),
            .onLeave = std::move(onLeave)};
}

}  // namespace velk
