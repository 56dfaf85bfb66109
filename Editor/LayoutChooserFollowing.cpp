/*
 * Keeps the navigation's opened layout in step with the library through two paths. Renames arrive
 * as notifications and are handled at once by follow(); settle() runs at drawing time, takes up a
 * pending import first and computes the panes afterwards, so they already reflect it.
 */
#include "Editor/LayoutChooserFollowing.hpp"

#include <string>

namespace velk {

LayoutChooserFollowing::LayoutChooserFollowing(LayoutLibraryModel& layouts, LayoutsNavigation& navigation,
                                               bool isEditing)
    : layouts_(layouts), navigation_(navigation), isEditing_(isEditing) {
    // The handler captures this, so the object must stay at its address while the token lives.
    renames_ = NotificationCenter::defaultCenter().addObserver(
        std::string(CustomLayoutLibrary::didChangeNotification), [this](const Notification& note) {
            if (const auto rename = CustomLayoutLibrary::Rename::in(note)) {
                follow(*rename);
            }
        });
}

LayoutChooserPanes LayoutChooserFollowing::settle() {
    if (isEditing_) {
        if (const auto& imported = layouts_.imported(); imported && imported->isCustom()) {
            // The name is copied out before clearImported(), as imported may refer to the model's
            // own value.
            const auto name = imported->customName();
            layouts_.clearImported();
            navigation_.open(name, layouts_);
        }
    }
    auto panes = LayoutChooserPanes::of(layouts_, navigation_, isEditing_);
    if (panes.kind == LayoutChooserPanes::Kind::split) {
        // The layout in use may be missing from the list too (its folder cannot be listed): opening it once
        // is enough, or every drawing would open it again.
        const auto& opened = navigation_.opened();
        auto shownID = panes.detail->id();
        if ((!opened || !layouts_.shown(*opened)) && opened != shownID) {
            navigation_.setOpened(std::move(shownID));
        }
    }
    return panes;
}

void LayoutChooserFollowing::follow(const CustomLayoutLibrary::Rename& rename) {
    if (navigation_.opened() == LayoutsNavigation::customID(rename.from, layouts_)) {
        navigation_.open(rename.to, layouts_);
    }
}

}  // namespace velk
