/*
 * Chooses the panes from the navigation's split state, the opened layout and whether the browser
 * may edit: a split page ignores isEditing, and a narrow editing browser ignores the opened
 * layout. The opened ID is looked up in the library anew each time, so a layout that has gone
 * yields no value and the fallback applies.
 */
#include "Editor/LayoutChooserPanes.hpp"

#include <algorithm>

namespace velk {

namespace {

constexpr double listShare = 0.3;
constexpr double narrowestList = 268;
constexpr double widestList = 340;

[[nodiscard]] std::optional<ShownLayout> opened(const LayoutLibraryModel& layouts,
                                                const LayoutsNavigation& navigation) {
    const auto& id = navigation.opened();
    return id ? layouts.shown(*id) : std::nullopt;
}

}  // namespace

LayoutChooserPanes LayoutChooserPanes::of(const LayoutLibraryModel& layouts, const LayoutsNavigation& navigation,
                                          bool isEditing) {
    if (navigation.isSplit()) {
        auto shown = opened(layouts, navigation);
        return {.kind = Kind::split,
                .detail = shown ? std::move(shown) : layouts.inUse(),
                .listWidth = listWidthBeside(navigation.size().width)};
    }
    if (isEditing) {
        return {.kind = Kind::listAlone, .detail = std::nullopt};
    }
    if (auto shown = opened(layouts, navigation)) {
        return {.kind = Kind::detailAlone, .detail = std::move(shown)};
    }
    return {.kind = Kind::listAlone, .detail = std::nullopt};
}

double LayoutChooserPanes::listWidthBeside(double width) {
    // A width of 1000 gives 300; 800 gives 240, raised to 268; 1200 gives 360, cut to 340.
    return std::clamp(listShare * width, narrowestList, widestList);
}

std::optional<ShownLayout::ID> LayoutChooserPanes::listShowing() const {
    if (kind != Kind::split) {
        return std::nullopt;
    }
    return detail->id();
}

}  // namespace velk
