// The custom-layout editor as a page of the utility window, under the Layouts tab with a back bar that names
// the edited layout. It keeps the one edited-layout handle of the process, which follows renames of the
// layout in the library and loses its name when the layout is deleted.
#pragma once

#include "Editor/EditedLayout.hpp"
#include "Editor/LayoutFileDialogs.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "EditorViews/GlyphKeyTranslation.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Windows/VelkKeysWindow.hpp"
#include "Windows/WindowPage.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velk {

// Main thread only; lives for the whole process.
class CustomLayoutWindow {
public:
    // Makes the file dialogs of the pages on a panel.
    using MakeFileDialogs = std::function<std::unique_ptr<LayoutFileDialogs>(UtilityPanel&)>;

    // The model and the window outlive it. Follows the library's changes from now on.
    CustomLayoutWindow(LayoutLibraryModel& model, VelkKeysWindow& window, MakeFileDialogs fileDialogs,
                       GlyphKeyTranslation typing);
    CustomLayoutWindow(const CustomLayoutWindow&) = delete;
    CustomLayoutWindow& operator=(const CustomLayoutWindow&) = delete;

    [[nodiscard]] EditedLayout& edited() const { return *edited_; }
    // The editor page, made on first use.
    [[nodiscard]] const WindowPage& page();
    // The utility window is on screen with the editor page in it.
    [[nodiscard]] bool isShowing();

    // Shows the stored layout of that name in the editor, under the Layouts tab. Opened from another page,
    // the editor starts afresh even on the layout it showed last. The name is a copy: the library is read
    // again on the way, which replaces the entries a caller may have taken it from.
    void edit(std::string name);

private:
    void follow(const Notification& notification);
    [[nodiscard]] WindowPage makePage();

    LayoutLibraryModel& model_;
    std::shared_ptr<EditedLayout> edited_;
    VelkKeysWindow& window_;
    MakeFileDialogs makeFileDialogs_;
    GlyphKeyTranslation typing_;
    std::unique_ptr<LayoutFileDialogs> fileDialogs_;
    std::optional<WindowPage> page_;
    ObserverToken changes_;
};

}  // namespace velk
