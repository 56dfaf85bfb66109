// The navigation of the Layouts page: the layout opened beside or over the list, the editor pushed over
// them, the page's size, and the stack of pushed screens derived from these.
#pragma once

#include "Core/Appearance/Size.hpp"
#include "Editor/EditedLayout.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "Editor/ShownLayout.hpp"
#include "Platform/Foundation/Observable.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velk {

// Main thread only.
class LayoutsNavigation : public ObservableObject {
public:
    // The narrowest page that shows the list and the detail side by side, in points.
    static constexpr double leastSplitWidth = 850;

    // One pushed screen: a layout's detail, or the editor of one edited-layout handle (by identity).
    class Screen {
    public:
        [[nodiscard]] static Screen layout(ShownLayout::ID id) { return Screen(std::move(id)); }
        [[nodiscard]] static Screen editor(std::shared_ptr<EditedLayout> edited) { return Screen(std::move(edited)); }

        // The layout of a layout screen; none for the editor.
        [[nodiscard]] const ShownLayout::ID* layoutID() const { return std::get_if<ShownLayout::ID>(&value_); }
        // The handle of an editor screen; none for a layout.
        [[nodiscard]] const EditedLayout* edited() const;

        bool operator==(const Screen&) const = default;

    private:
        explicit Screen(ShownLayout::ID id) : value_(std::move(id)) {}
        explicit Screen(std::shared_ptr<EditedLayout> edited) : value_(std::move(edited)) {}

        std::variant<ShownLayout::ID, std::shared_ptr<EditedLayout>> value_;
    };

    LayoutsNavigation() = default;

    [[nodiscard]] const std::shared_ptr<EditedLayout>& edited() const { return edited_.get(); }
    // Pushing the editor remembers the layout opened beneath it on a narrow page.
    void setEdited(std::shared_ptr<EditedLayout> edited);
    [[nodiscard]] const std::optional<ShownLayout::ID>& opened() const { return opened_.get(); }
    void setOpened(std::optional<ShownLayout::ID> opened) { opened_.set(std::move(opened)); }
    [[nodiscard]] const Size& size() const { return size_.get(); }
    // The page view reports every change of its size here.
    void setSize(Size size) { size_.set(size); }

    [[nodiscard]] bool isSplit() const { return size_.get().width >= leastSplitWidth; }
    // A narrow page with a layout opened shows its detail alone.
    [[nodiscard]] bool isShowingLayoutAlone() const { return !isSplit() && opened_.get().has_value(); }

    // Opens the custom layout of that library name, by the file name the library lists it under.
    void open(const std::string& name, const LayoutLibraryModel& layouts) { opened_.set(customID(name, layouts)); }
    // The ID of the custom layout of that library name: the file name the library lists it under.
    [[nodiscard]] static ShownLayout::ID customID(const std::string& name, const LayoutLibraryModel& layouts);
    void showList() { opened_.set(std::nullopt); }

    // Zero, one or two screens: [layout], [editor] or [layout, editor].
    [[nodiscard]] std::vector<Screen> path() const;
    // What a navigation stack writes back when the user goes back; the path itself is never stored.
    void setPath(const std::vector<Screen>& path);

private:
    Published<std::shared_ptr<EditedLayout>> edited_{*this};
    std::optional<ShownLayout::ID> openedBeneathEditor_;
    Published<std::optional<ShownLayout::ID>> opened_{*this};
    Published<Size> size_{*this};
};

}  // namespace velk

template <>
struct std::hash<velk::LayoutsNavigation::Screen> {
    std::size_t operator()(const velk::LayoutsNavigation::Screen& screen) const noexcept;
};
