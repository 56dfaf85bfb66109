/*
 * Derives the stack of pushed screens from the opened layout, the edited handle and the page
 * width, and turns a shortened stack back into changes of those. The stack is rebuilt on each call
 * to path.
 */
#include "Editor/LayoutsNavigation.hpp"

#include <algorithm>
#include <utility>

namespace velk {

const EditedLayout* LayoutsNavigation::Screen::edited() const {
    const auto* handle = std::get_if<std::shared_ptr<EditedLayout>>(&value_);
    return handle ? handle->get() : nullptr;
}

void LayoutsNavigation::setEdited(std::shared_ptr<EditedLayout> edited) {
    // Only the step from no editor to an editor takes the snapshot. Swapping one handle for
    // another keeps it, so the screen beneath stays put even if the page is resized meanwhile.
    if (!edited_.get() && edited) {
        openedBeneathEditor_ = isSplit() ? std::nullopt : opened_.get();
    }
    edited_.set(std::move(edited));
}

ShownLayout::ID LayoutsNavigation::customID(const std::string& name, const LayoutLibraryModel& layouts) {
    return ShownLayout::ID::custom(layouts.library().url(name).filename().string());
}

std::vector<LayoutsNavigation::Screen> LayoutsNavigation::path() const {
    std::vector<Screen> screens;
    const auto& beneath = edited_.get() ? openedBeneathEditor_ : (isSplit() ? std::nullopt : opened_.get());
    if (beneath) {
        screens.push_back(Screen::layout(*beneath));
    }
    if (edited_.get()) {
        screens.push_back(Screen::editor(edited_.get()));
    }
    return screens;
}

void LayoutsNavigation::setPath(const std::vector<Screen>& path) {
    // With an editor open, going back closes only the editor; the opened layout is left for a
    // later call.
    if (edited_.get()) {
        const bool keepsEditor =
            std::any_of(path.begin(), path.end(), [](const Screen& screen) { return screen.edited() != nullptr; });
        if (!keepsEditor) {
            setEdited(nullptr);
        }
        return;
    }
    if (!isSplit() && path.empty()) {
        opened_.set(std::nullopt);
    }
}

}  // namespace velk

std::size_t std::hash<velk::LayoutsNavigation::Screen>::operator()(
    const velk::LayoutsNavigation::Screen& screen) const noexcept {
    // The case first, then what tells screens of that case apart.
    if (const auto* id = screen.layoutID()) {
        // Layout screens hash to even numbers and editors to odd ones: 5 gives 10 or 11.
        return std::hash<velk::ShownLayout::ID>{}(*id) * 2;
    }
    return std::hash<const velk::EditedLayout*>{}(screen.edited()) * 2 + 1;
}
