// The application's handle on the custom layout the editor shows: which layout (by its library name, or
// an editor holding one not yet stored) and which opening of the editor is current. It outlives any one
// editor view, follows renames from outside and survives Start Again.
#pragma once

#include "Core/CustomLayouts/CustomLayoutEditor.hpp"
#include "Core/CustomLayouts/CustomLayoutLibrary.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Editor/LayoutEditorOpening.hpp"
#include "Editor/LayoutLibraryModel.hpp"
#include "Platform/Foundation/Observable.hpp"

#include <memory>
#include <optional>
#include <string>

namespace velk {

// Handles are told apart by identity: two on the same layout stay distinct. Main thread only.
class EditedLayout : public ObservableObject {
public:
    // Empty: no name, a fresh opening, nothing unsaved.
    EditedLayout();
    // On a stored layout.
    EditedLayout(const CustomLayoutLibrary::Entry& entry, const LayoutLibraryModel& layouts);
    // On a new copy of a template, already stored under eachChange. Throws LayoutLibraryModel::ChangeError.
    EditedLayout(UserSettings::KeyboardLayout copying, const LayoutLibraryModel& layouts);

    [[nodiscard]] const std::optional<std::string>& name() const { return name_.get(); }
    // Publishes even when the name is unchanged. The editor window sets it as the library renames and
    // deletes the layout.
    void setName(std::optional<std::string> name) { name_.set(std::move(name)); }
    [[nodiscard]] const std::shared_ptr<LayoutEditorOpening>& opening() const { return opening_.get(); }
    [[nodiscard]] Subscription subscribeToName(Signal<std::optional<std::string>>::Handler handler) const {
        return name_.subscribe(std::move(handler));
    }

    // Points the handle at a stored layout; another name than the current one starts a new opening.
    void edit(const std::string& name);
    void startNewOpening();
    // Replaces the layout with a fresh copy of the template, carrying the old opening's history into a
    // new one so Start Again can be undone. The copy is made before anything else changes: when it cannot
    // be stored, ChangeError is thrown and the handle, its opening and the library are as they were.
    void startAgain(UserSettings::KeyboardLayout from, const LayoutLibraryModel& layouts);

    // The library entry whose name is exactly this handle's name.
    [[nodiscard]] std::optional<CustomLayoutLibrary::Entry> entry(const LayoutLibraryModel& layouts) const;
    // The unsaved editor when there is one, else the stored layout's editor while it is readable. Throws
    // ChangeError when the stored layout cannot be opened.
    [[nodiscard]] std::optional<CustomLayoutEditor> editor(const LayoutLibraryModel& layouts) const;

private:
    Published<std::optional<std::string>> name_{*this};
    Published<std::shared_ptr<LayoutEditorOpening>> opening_;
    std::optional<CustomLayoutEditor> unsavedEditor_;
};

}  // namespace velk
